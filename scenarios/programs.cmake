# The programs of the testbed, one line each: testbed_program(<name> <scenario file in scenarios/>).
testbed_program(testbed_crowd crowd.cpp)
testbed_program(testbed_hunt hunt.cpp)
testbed_program(testbed_treasure treasure.cpp)
testbed_program(testbed_fight fight.cpp)
testbed_program(testbed_pair pair.cpp)
