# The layer table: one row for every folder of sources (or for one program's source), bottom first,
# naming the library it builds, its folder and the rows it may use. A row's sources include and
# its targets link only its own row and the rows named here; the build checks both when it is
# configured, and scripts/check_layers.sh checks the includes alone (cmake/layer_check.cmake).
#
#   ruxo_layer(<name> <folder or file> [STANDARD_ONLY] [EMSCRIPTEN] [USES <rows or external targets>...])
#
# STANDARD_ONLY: nothing but the standard library besides the row itself. EMSCRIPTEN: the only
# rows whose sources may use emscripten. WHOLE: the row stands for the rows it uses, and a row that
# uses it may use each of them. SDL2::SDL2 is for the rows that name it. A row's folder
# takes in its detail/ folder, whose headers only its own top folder, tests/ and tools/ may include.

# The platform, one concern to a library, and its backends, which pick nothing above the windows.
ruxo_layer(ruxo_platform_windows platform/windows)
ruxo_layer(ruxo_platform_core platform/core USES ruxo_platform_windows)
ruxo_layer(ruxo_platform_gfx platform/gfx USES ruxo_platform_core)
ruxo_layer(ruxo_platform_gui platform/gui USES ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(ruxo_platform_controls platform/controls USES ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(ruxo_platform_help platform/help
           USES ruxo_platform_controls ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(ruxo_platform_config platform/config USES ruxo_platform_core)
ruxo_layer(ruxo_platform_access platform/access
           USES ruxo_platform_help ruxo_platform_controls ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(ruxo_platform platform WHOLE
           USES ruxo_platform_help ruxo_platform_controls ruxo_platform_gui ruxo_platform_gfx
                ruxo_platform_config ruxo_platform_core)
ruxo_layer(ruxo_platform_headless platform/headless USES ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(ruxo_platform_sdl platform/sdl USES ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core ruxo_platform_windows
           SDL2::SDL2)
ruxo_layer(ruxo_platform_web platform/web EMSCRIPTEN
           USES ruxo_platform_access ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core)

# The game.
ruxo_layer(ruxo_resources resources)
ruxo_layer(ruxo_rules rules STANDARD_ONLY)
ruxo_layer(ruxo_table table USES ruxo_platform_controls ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(ruxo_settings settings USES ruxo_rules ruxo_platform_config ruxo_platform_core)
ruxo_layer(ruxo_layout layout USES ruxo_rules)
ruxo_layer(ruxo_render render
           USES ruxo_resources ruxo_rules ruxo_table ruxo_layout ruxo_platform_gui ruxo_platform_gfx
                ruxo_platform_core)
ruxo_layer(ruxo_dialogs dialogs
           USES ruxo_rules ruxo_table ruxo_settings ruxo_render ruxo_platform_controls ruxo_platform_config
                ruxo_platform_gui ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(ruxo_betting betting
           USES ruxo_rules ruxo_table ruxo_layout ruxo_render ruxo_dialogs ruxo_platform_gui ruxo_platform_gfx
                ruxo_platform_core)
ruxo_layer(ruxo_shell shell
           USES ruxo_resources ruxo_rules ruxo_table ruxo_settings ruxo_layout ruxo_render ruxo_dialogs
                ruxo_betting ruxo_platform)
# The programs: only their mains pick a backend.
ruxo_layer(ruxo shell/main.cpp USES ruxo_shell ruxo_table ruxo_rules ruxo_platform_core ruxo_platform_sdl)
# The browser program linked without the instrumentation for waits, read to find where it needs
# it: the browser program's source, whose row is the next one.
ruxo_layer(ruxo_web_plain shell/web_main.cpp
           USES ruxo_web ruxo_shell ruxo_rules ruxo_settings ruxo_platform_core ruxo_platform_web)
ruxo_layer(ruxo_web shell/web_main.cpp USES ruxo_shell ruxo_rules ruxo_settings ruxo_platform_core ruxo_platform_web)

# The tools.
ruxo_layer(ruxo_fontgen tools/fontgen)
ruxo_layer(artgen tools/artgen USES ruxo_platform_core)
ruxo_layer(house_edge tools/house_edge USES ruxo_rules)
ruxo_layer(ruxo_lab lab
           USES house_edge ruxo_rules nlohmann_json::nlohmann_json PNG::PNG Freetype::Freetype Threads::Threads)
ruxo_layer(icon_png tools/icon_png USES ruxo_shell)
ruxo_layer(icon_ico tools/icon_ico USES ruxo_shell)
ruxo_layer(ruxo_runner_script tools/runner
           USES ruxo_shell ruxo_table ruxo_rules ruxo_render ruxo_dialogs ruxo_platform_headless ruxo_platform
                tests_support)
ruxo_layer(ruxo_platform_demo tools/platform_demo USES ruxo_platform ruxo_platform_headless ruxo_platform_sdl)
ruxo_layer(ruxo_game_benchmark tools/perf
           USES ruxo_shell ruxo_table ruxo_rules ruxo_render ruxo_platform_headless ruxo_platform_sdl ruxo_platform
                SDL2::SDL2)
ruxo_layer(ruxo_yardstick_window tools/perf/yardstick_window.h USES SDL2::SDL2)
ruxo_layer(ruxo_bare_window tools/perf/bare_window.cpp USES ruxo_yardstick_window SDL2::SDL2)
ruxo_layer(ruxo_scaled_window tools/perf/scaled_window.cpp USES ruxo_yardstick_window ruxo_platform SDL2::SDL2)

# The tests, each folder with the libraries it tests and the fixtures it shares. Two folders serve
# many of them: tests/ids, the named ids of the bets' regions and menu items, a header over the rules
# alone, and tests/support, the headless player, which links the dialogs and is for the tests that
# play them.
ruxo_layer(tests_ids tests/ids USES ruxo_rules)
ruxo_layer(tests_support tests/support USES ruxo_dialogs ruxo_rules ruxo_platform)
ruxo_layer(tests_platform tests/platform USES ruxo_platform ruxo_platform_access ruxo_platform_headless ruxo_platform_web)
ruxo_layer(tests_platform_sdl tests/platform_sdl USES ruxo_platform_sdl ruxo_platform_core SDL2::SDL2)
ruxo_layer(tests_benchmarks tests/benchmarks USES ruxo_platform ruxo_lab)
ruxo_layer(tests_fuzz tests/fuzz USES ruxo_dialogs ruxo_platform ruxo_lab)
ruxo_layer(tests_rules tests/rules USES ruxo_rules tests_ids)
ruxo_layer(tests_lab tests/lab USES ruxo_lab house_edge ruxo_rules)
ruxo_layer(tests_layout tests/layout USES ruxo_layout ruxo_rules tests_ids)
ruxo_layer(tests_resources tests/resources USES ruxo_resources ruxo_layout ruxo_platform_gfx ruxo_platform_core)
ruxo_layer(tests_settings tests/settings USES ruxo_settings ruxo_rules ruxo_platform_config ruxo_platform_windows)
ruxo_layer(tests_render tests/render
           USES ruxo_render ruxo_layout ruxo_table ruxo_rules ruxo_resources ruxo_platform tests_resources tests_ids)
ruxo_layer(tests_shell tests/shell
           USES ruxo_shell ruxo_render ruxo_layout ruxo_table ruxo_rules ruxo_platform_headless ruxo_platform
                house_edge tests_ids)
ruxo_layer(tests_dialogs tests/dialogs
           USES ruxo_dialogs ruxo_shell ruxo_render ruxo_table ruxo_rules ruxo_platform_headless ruxo_platform
                tests_shell tests_support)
ruxo_layer(tests_betting tests/betting
           USES ruxo_betting ruxo_shell ruxo_dialogs ruxo_layout ruxo_rules ruxo_platform_headless ruxo_platform
                tests_dialogs tests_ids tests_support)
ruxo_layer(tests_soak tests/soak
           USES ruxo_shell ruxo_betting ruxo_dialogs ruxo_settings ruxo_render ruxo_layout ruxo_table ruxo_rules
                ruxo_platform_headless ruxo_platform tests_support)
ruxo_layer(tests_runner tests/runner
           USES ruxo_runner_script ruxo_resources ruxo_rules ruxo_lab ruxo_platform_headless ruxo_platform)
ruxo_layer(tests_e2e tests/e2e USES ruxo_shell ruxo_rules ruxo_platform_headless ruxo_platform)
