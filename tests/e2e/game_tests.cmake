# The game played under Xvfb; skipped where Xvfb, xdotool or ImageMagick is missing (failed in CI).
if(NOT TARGET ruxo)
    return()
endif()
add_executable(ruxo_game_first_picture ${CMAKE_CURRENT_LIST_DIR}/game_first_picture.cpp)
target_link_libraries(ruxo_game_first_picture PRIVATE ruxo_shell ruxo_platform_headless)
find_package(PNG REQUIRED)
add_executable(ruxo_picture_blocks ${CMAKE_CURRENT_LIST_DIR}/picture_blocks.cpp)
target_link_libraries(ruxo_picture_blocks PRIVATE PNG::PNG)
add_executable(ruxo_fake_x_server ${CMAKE_CURRENT_LIST_DIR}/fake_x_server.cpp)
add_test(NAME GamePlayedUnderXvfb
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/game_play_test.sh $<TARGET_FILE:ruxo> $<TARGET_FILE:ruxo_game_first_picture>
                 ${CMAKE_CURRENT_BINARY_DIR}/game)
set_tests_properties(GamePlayedUnderXvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.txt")
foreach(window_case small-desktop fullscreen minimize display-lost changed-blocks caption-drag window-manager)
    add_test(NAME GameWindow-${window_case}-UnderXvfb
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/game_window_test.sh ${window_case} $<TARGET_FILE:ruxo>
                     ${CMAKE_CURRENT_BINARY_DIR}/game)
    set_tests_properties(GameWindow-${window_case}-UnderXvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.txt")
endforeach()
add_test(NAME GameWindow-fractional-scale-UnderXvfb
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/game_window_test.sh fractional-scale $<TARGET_FILE:ruxo>
                 ${CMAKE_CURRENT_BINARY_DIR}/game $<TARGET_FILE:ruxo_runner> $<TARGET_FILE:ruxo_picture_blocks>)
set_tests_properties(GameWindow-fractional-scale-UnderXvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.txt")
# Displays that cannot be reached, played by a stand-in for the X server.
foreach(window_case unreachable-display silent-display garbage-display)
    add_test(NAME GameWindow-${window_case}
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/game_window_test.sh ${window_case} $<TARGET_FILE:ruxo>
                     ${CMAKE_CURRENT_BINARY_DIR}/game $<TARGET_FILE:ruxo_fake_x_server>)
    set_tests_properties(GameWindow-${window_case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.txt")
endforeach()
