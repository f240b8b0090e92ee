# ruxo_add_test_program(target [TIMEOUT seconds]): registers the tests of a GoogleTest program.
# Natively each test case is a test of its own, with the timeout given. A Windows program runs
# under wine, whose every start costs seconds: there the whole program is one test, with room
# for all its cases.
function(ruxo_add_test_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
    if(WIN32)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT 600)
    elseif(arg_TIMEOUT)
        gtest_discover_tests(${target} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    else()
        gtest_discover_tests(${target})
    endif()
endfunction()
