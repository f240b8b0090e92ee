#!/usr/bin/env bash
# The real game's window on a bare X server (no window manager), one case a run:
#   small-desktop        on a desktop smaller than 640 x 480 the window opens with its top-left on it
#   fullscreen           F11 lays the picture over the whole display, F11 again puts back exactly the window
#   minimize             the minimise box hides the table and shows its icon; a click, and then a key, on
#                        the window bring it back
#   display-lost         the X server dies while a dialog is open: the game is gone within a second, failing
#   unreachable-display  DISPLAY names a server that is not there: the message says so
#   silent-display       DISPLAY names a server that takes the connection and never answers, and
#   garbage-display      one that answers with what is no answer: the game gives up within seconds,
#                        failing, and says the display cannot be reached
#   changed-blocks       after bets and rolls, each presented block by block, the window shows what a
#                        whole present shows once it is uncovered
#   fractional-scale     full screen on a 1366 x 768 display fills its height at 1.6, every table pixel
#                        a sharp block, and a click lands on the table pixel under it
#   window-manager       under openbox the window has no frame of the manager's, the table's caption
#                        is its only title bar: a drag moves it, the minimise box minimises it and
#                        Close of the system menu ends the game
#   caption-drag         a drag of the caption, and Move from the system menu with the arrow keys,
#                        move the window itself; the picture in it stays exactly as it was
# Usage: game_window_test.sh CASE GAME OUTPUT_DIRECTORY [RUNNER PICTURE_BLOCKS] (the last two for
# fractional-scale) or [FAKE_X_SERVER] (for unreachable-display, silent-display and
# garbage-display). Exits 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -euo pipefail
case_name=$1
game=$(realpath "$2")
output=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=game_helpers.sh
. "$here/game_helpers.sh"

game_test_begin "$output" "window_$case_name" "$case_name"

# The window's place and size on the display: sets X, Y, WIDTH and HEIGHT.
window_geometry() { eval "$(xdotool getwindowgeometry --shell "$game_window")"; }
geometry_is() { window_geometry && [ "$X $Y ${WIDTH}x$HEIGHT" = "$1" ]; }
# The whole display as it shows.
grab_display() { xwd -root -silent | convert xwd:- "png:$1"; }
same_picture() { [ "$(game_differing_pixels "$1" "$2")" = 0 ]; }
shows_like() { # picture grabbed by command $1 equals picture $2
    "$1" "$shot" && same_picture "$shot" "$2"
}
grab_window() { game_grab "$1"; }

# Waits for the table and for its first picture to settle.
start_game() {
    game_start "$game"
    game_wait_for_window || fail "no table window"
    shot="$game_work/shot.png"
    local first="$game_work/first.png"
    felt_shown() { game_grab "$first" && [ "$(game_pixel "$first" 300 100)" = 008000 ]; }
    game_wait_for 10 felt_shown || fail "the felt never showed"
    sleep 0.5
    game_grab "$first"
}

# Drags the window by the table's caption: the press, the moves given (x y, x y ...), which add up
# to 30 pixels right and 30 down, and the release, each let through on its own. The window must
# end there from where it was (x0, y0), its picture as $first was.
drag_caption() {
    window_geometry
    x0=$X y0=$Y
    xdotool mousemove --window "$game_window" $((300 * game_scale)) $((8 * game_scale)) mousedown 1
    sleep 0.2
    while [ $# -gt 0 ]; do
        xdotool mousemove_relative "$1" "$2"
        sleep 0.2
        shift 2
    done
    xdotool mouseup 1
    game_wait_for 5 geometry_is "$((x0 + 30)) $((y0 + 30)) ${WIDTH}x$HEIGHT" ||
        fail "the drag left the window at $X, $Y instead of $((x0 + 30)), $((y0 + 30))"
    game_wait_for 5 shows_like grab_window "$first" ||
        fail "after the drag the picture differs in $(game_differing_pixels "$shot" "$first") pixels"
}

case $case_name in
small-desktop)
    game_start_xvfb 600x400
    start_game
    window_geometry
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] || fail "the window opened at $X, $Y, off the desktop"
    ;;
fullscreen)
    game_start_xvfb
    start_game
    window_geometry
    windowed="$X $Y ${WIDTH}x$HEIGHT"
    before="$game_work/before.png"
    grab_display "$before"
    xdotool mousemove 800 600 key F11
    game_wait_for 5 geometry_is "0 0 1600x1200" || fail "F11 left the window at $X, $Y, ${WIDTH}x$HEIGHT"
    # The scale stays 2 and the picture centred, so the display shows just what it showed before.
    game_wait_for 5 shows_like grab_display "$before" ||
        fail "full screen shows $(game_differing_pixels "$shot" "$before") pixels otherwise"
    xdotool key F11
    game_wait_for 5 geometry_is "$windowed" || fail "F11 again left the window at $X, $Y, ${WIDTH}x$HEIGHT"
    game_wait_for 5 shows_like grab_display "$before" ||
        fail "back from full screen, $(game_differing_pixels "$shot" "$before") pixels differ"
    ;;
minimize)
    game_start_xvfb
    start_game
    first="$game_work/first.png"
    table_gone() { game_grab "$shot" && [ "$(game_pixel "$shot" 300 100)" != 008000 ]; }
    for restore in click key; do
        game_click 630 9 # the minimise box at the caption's right end
        game_wait_for 5 table_gone || fail "the minimise box did not hide the table"
        # The program's icon and name at the bottom left of the grey screen say where it went.
        [ "$(game_pixel "$shot" 10 474)" = 000080 ] || fail "no caption under the minimised window's icon"
        [ "$(game_pixel "$shot" 70 437)" != C0C0C0 ] || fail "no icon for the minimised window"
        if [ "$restore" = click ]; then
            game_click 300 100
        else
            xdotool key space
        fi
        game_wait_for 5 shows_like grab_window "$first" ||
            fail "a $restore on the minimised window did not bring the table back as it was"
    done
    ;;
display-lost)
    game_start_xvfb
    start_game
    config_open() { game_grab "$shot" && [ "$(game_pixel "$shot" 30 5)" != "$(game_pixel "$game_work/first.png" 30 5)" ]; }
    xdotool mousemove 800 600 key alt+g c
    game_wait_for 5 config_open || fail "Alt+G, C did not open the configuration"
    kill -KILL "$game_xvfb_pid"
    wait "$game_xvfb_pid" 2>/dev/null || true
    game_xvfb_pid=""
    game_wait_for 1 game_ended || fail "the game is still there a second after its display went"
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -ne 0 ] || fail "the game ended with status 0 after losing its display"
    grep -q "lost its display" "$game_work/game.log" || fail "no message about the lost display"
    ;;
changed-blocks)
    game_start_xvfb
    start_game
    client_y=39 # the client area starts below the caption and the menu bar
    game_click 130 $((client_y + 425)) # the rack's 5 zone
    game_click 200 $((client_y + 360)) # the pass line
    game_click 250 $((client_y + 300)) # the field
    dice_still() {
        local first
        game_grab "$shot" && first=$(game_region_hash "$shot" 91 209 130 75) && sleep 0.3 &&
            game_grab "$shot" && [ "$(game_region_hash "$shot" 91 209 130 75)" = "$first" ]
    }
    for _ in 1 2 3; do
        game_click 500 $((client_y + 200)) 3
        sleep 0.3
        game_wait_for 10 dice_still || fail "the dice do not come to rest"
        # A winner dialog, if one came, takes its default answer.
        xdotool key Return
        sleep 0.3
    done
    blocks="$game_work/blocks.png"
    game_grab "$blocks"
    # Unmapped and mapped again, the window is uncovered whole; it gets the focus back, which
    # taking it away turned its caption inactive meanwhile.
    xdotool windowunmap --sync "$game_window"
    xdotool windowmap --sync "$game_window"
    xdotool windowfocus --sync "$game_window"
    game_wait_for 5 shows_like grab_window "$blocks" ||
        fail "the whole present differs from the blocks presented in $(game_differing_pixels "$shot" "$blocks") pixels"
    ;;
fractional-scale)
    runner=$(realpath "$4")
    blocks=$(realpath "$5")
    game_start_xvfb 1366x768
    # What the table shows at first and after a click on the rack's 5 zone, drawn headless.
    printf 'screenshot %s\nclick 130 425\nscreenshot %s\n' "$game_work/first.png" "$game_work/five.png" |
        (cd "$game_work" && "$runner" -) >/dev/null || fail "the runner drew no pictures"
    game_start "$game"
    game_wait_for 20 game_find_window || fail "no table window"
    shot="$game_work/shot.png"
    xdotool mousemove 683 384 key F11
    game_wait_for 5 geometry_is "0 0 1366x768" || fail "F11 left the window at $X, $Y, ${WIDTH}x$HEIGHT"
    # 1.6 times the table, 1024 x 768, centred.
    shows_blocks() { grab_display "$shot" && "$blocks" "$shot" "$1" 171 0 1024 768 >"$game_work/blocks.log"; }
    game_wait_for 5 shows_blocks "$game_work/first.png" || fail "full screen at 1.6: $(cat "$game_work/blocks.log")"
    # The 5 zone's pixel (131, 464) of the screen covers window pixels 209.6 to 211.2 and 742.4 to 744.
    xdotool mousemove $((171 + 210)) 743 click 1
    game_wait_for 5 shows_blocks "$game_work/five.png" || fail "after the click: $(cat "$game_work/blocks.log")"
    ;;
window-manager)
    game_need_tools openbox xprop
    game_start_xvfb
    # The command runs once openbox has started up and manages new windows as it always will.
    openbox --startup "touch $game_work/manager-ready" >"$game_work/openbox.log" 2>&1 &
    manager_pid=$!
    trap 'kill $manager_pid 2>/dev/null || true; game_cleanup' EXIT
    game_wait_for 10 test -e "$game_work/manager-ready" || fail "openbox did not start"
    start_game
    first="$game_work/first.png"
    caption_active() { game_grab "$first" && [ "$(game_pixel "$first" 30 5)" = 000080 ]; }
    game_wait_for 5 caption_active || fail "the window did not get the focus"
    xprop -id "$game_window" _NET_FRAME_EXTENTS | grep -q "= 0, 0, 0, 0" ||
        fail "the manager frames the window: $(xprop -id "$game_window" _NET_FRAME_EXTENTS)"
    drag_caption 30 30
    window_state() { xprop -id "$game_window" WM_STATE | grep -q "window state: $1"; }
    game_click 630 9 # the minimise box
    game_wait_for 5 window_state Iconic || fail "the minimise box did not minimise the window"
    xdotool windowactivate --sync "$game_window"
    game_wait_for 5 window_state Normal || fail "the window did not come back"
    game_click 9 9 # the system menu box, then Close
    sleep 0.3
    xdotool key c
    game_wait_for 5 game_ended || fail "Close of the system menu did not end the game"
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
    ;;
caption-drag)
    game_start_xvfb
    start_game
    first="$game_work/first.png"
    # A move in two steps.
    drag_caption 10 20 20 10
    # Two steps right and one down, of eight of the table's pixels each.
    xdotool key alt+space
    sleep 0.3
    xdotool key m Right Right Down Return
    step=$((8 * game_scale))
    game_wait_for 5 geometry_is "$((x0 + 30 + 2 * step)) $((y0 + 30 + step)) ${WIDTH}x$HEIGHT" ||
        fail "Move and the arrow keys left the window at $X, $Y"
    game_wait_for 5 shows_like grab_window "$first" ||
        fail "after Move the picture differs in $(game_differing_pixels "$shot" "$first") pixels"
    ;;
unreachable-display)
    # A display number held, so that no other test's server takes it, and served by nothing.
    game_work=$(mktemp -d)
    "$4" absent >"$game_work/display" &
    game_xvfb_pid=$!
    game_wait_for 10 test -s "$game_work/display" || fail "the stand-in server did not start"
    export DISPLAY=":$(cat "$game_work/display")"
    status=0
    (cd "$game_work" && XDG_CONFIG_HOME="$game_work/config" "$game" >"$game_work/game.log" 2>&1) || status=$?
    [ "$status" -ne 0 ] || fail "the game ended with status 0 without a display"
    grep -qF "the display \"$DISPLAY\" (DISPLAY) cannot be reached" "$game_work/game.log" ||
        fail "the message does not say that $DISPLAY cannot be reached"
    ! grep -q "is DISPLAY set" "$game_work/game.log" || fail "the message asks whether DISPLAY is set"
    ;;
silent-display | garbage-display)
    game_work=$(mktemp -d)
    "$4" "${case_name%-display}" >"$game_work/display" &
    # Stopped at the end as the X server is.
    game_xvfb_pid=$!
    game_wait_for 10 test -s "$game_work/display" || fail "the stand-in server did not start"
    export DISPLAY=":$(cat "$game_work/display")"
    started=$(date +%s)
    status=0
    (cd "$game_work" && XDG_CONFIG_HOME="$game_work/config" timeout 30 "$game" >"$game_work/game.log" 2>&1) || status=$?
    waited=$(($(date +%s) - started))
    [ "$status" -ne 124 ] || fail "the game still waited for the server after 30 s"
    [ "$status" -ne 0 ] || fail "the game ended with status 0 without an answer from the server"
    [ "$waited" -le 10 ] || fail "the game gave up only after $waited s"
    grep -qF "the display \"$DISPLAY\" (DISPLAY) cannot be reached" "$game_work/game.log" ||
        fail "the message does not say that $DISPLAY cannot be reached"
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "passed: $case_name"
