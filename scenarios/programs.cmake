# The programs of the testbed, one line each: testbed_program(<name> <scenario file in scenarios/>).
