# Set-up commands for a fresh machine: `make run` and `make test`.
PROGRAM ?= testbed_crowd
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
FUZZ_SECONDS ?= 60

.PHONY: deps build build-asan build-fuzz run test unit-test asan-test fuzz-test bench-smoke clean

deps:
	@bash scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTESTBED_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

build-fuzz: deps
	CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESTBED_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target model_file_fuzzer

# Builds only the program (and the library it links) and runs it in models/.
run:
	@BUILD_TYPE='$(BUILD_TYPE)' JOBS='$(JOBS)' bash scripts/run '$(PROGRAM)'

unit-test: build
	cd build && ctest --output-on-failure -j $(JOBS)

asan-test: build-asan
	cd build-asan && ctest --output-on-failure -j $(JOBS) -L 'unit|sanitized'

fuzz-test: build-fuzz
	bash scripts/fuzz-smoke build-fuzz $(FUZZ_SECONDS)

bench-smoke: build
	bash scripts/bench-smoke build

test: unit-test asan-test fuzz-test bench-smoke

clean:
	rm -rf build build-asan build-fuzz
