#!/usr/bin/env bash
# The real game under Xvfb, played as a player would: the first picture against the golden image
# that the headless backend draws of it, a chip amount from the rack, a pass line bet (and a field bet, so that a win comes
# soon), right-button rolls until a winner dialog shows, its answer, the configuration, results
# and about dialogs from the menu by keyboard, "&Exit", the exit status and the settings file.
# Usage: game_play_test.sh GAME FIRST_PICTURE_PROGRAM OUTPUT_DIRECTORY. Exits 77 (skipped)
# without Xvfb, xdotool or ImageMagick.
set -euo pipefail
game=$(realpath "$1")
first_picture=$(realpath "$2")
output=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=game_helpers.sh
. "$here/game_helpers.sh"

game_test_begin "$output" game

trap 'fail "line $LINENO: $BASH_COMMAND failed"' ERR

game_start_xvfb
golden="$output/game_golden.png"
"$first_picture" "$golden" || fail "no golden picture from $first_picture"
game_start "$game"
game_wait_for_window || fail "no table window"
shot="$game_work/shot.png"

# The table's client area starts below the caption and the menu bar.
client_x=1
client_y=39
table_click() { game_click $((client_x + $1)) $((client_y + $2)) "${3:-1}"; }

# The first picture is the same on every start: wait until it is all there, then compare.
first_picture_shown() {
    game_grab "$shot" && [ "$(game_differing_pixels "$golden" "$shot")" = 0 ]
}
if ! game_wait_for 10 first_picture_shown; then
    fail "the first picture differs from $golden in $(game_differing_pixels "$golden" "$shot") pixels"
fi
active_caption=$(game_pixel "$shot" 30 5)

# A dialog is up when its caption bar has the active colour and the table's has not.
dialog_shown() { # x y of the dialog's outer top-left corner
    game_grab "$shot" && [ "$(game_pixel "$shot" $(($1 + 4)) $(($2 + 4)))" = "$active_caption" ] &&
        [ "$(game_pixel "$shot" 30 5)" != "$active_caption" ]
}
dialog_gone() { game_grab "$shot" && [ "$(game_pixel "$shot" 30 5)" = "$active_caption" ]; }
region_changed() { # x y width height old-hash
    game_grab "$shot" && [ "$(game_region_hash "$shot" "$1" "$2" "$3" "$4")" != "$5" ]
}
status_line() { game_region_hash "$shot" 0 $((client_y + 415)) 640 $((480 - client_y - 415)); }

# The rack's 5 zone and its 1 zone: each click shows the new chip amount on the status line.
for zone in 130 100; do
    before=$(status_line)
    table_click "$zone" 425
    game_wait_for 5 region_changed 0 $((client_y + 415)) 640 $((480 - client_y - 415)) "$before" ||
        fail "the rack click at x = $zone did not change the status line"
done

# A pass line bet and a field bet: chips appear on both.
pass_line=(200 $((client_y + 342)) 200 36)
before=$(game_region_hash "$shot" "${pass_line[@]}")
table_click 200 360
game_wait_for 5 region_changed "${pass_line[@]}" "$before" || fail "no chips on the pass line"
field=(140 $((client_y + 276)) 260 54)
before=$(game_region_hash "$shot" "${field[@]}")
table_click 250 300
game_wait_for 5 region_changed "${field[@]}" "$before" || fail "no chips on the field"

# Rolls: the dice tumble, then stand still; a win opens the winner dialog at (230, 50).
dice=($((client_x + 90)) $((client_y + 170)) 130 75)
dice_still() {
    local first
    game_grab "$shot" && first=$(game_region_hash "$shot" "${dice[@]}") && sleep 0.2 &&
        game_grab "$shot" && [ "$(game_region_hash "$shot" "${dice[@]}")" = "$first" ]
}
rolls=0
while ! dialog_shown 230 50; do
    rolls=$((rolls + 1))
    [ "$rolls" -le 40 ] || fail "no winner dialog in 40 rolls"
    # Lost bets come back: another 6 on the pass line and on the field before each roll.
    if [ "$rolls" -gt 1 ]; then
        table_click 200 360
        table_click 250 300
        game_grab "$shot"
    fi
    before=$(game_region_hash "$shot" "${dice[@]}")
    table_click 500 200 3
    # The roll has begun once the dice change (or a winner dialog is already up).
    rolled() { region_changed "${dice[@]}" "$before" || dialog_shown 230 50; }
    game_wait_for 10 rolled || fail "the right button did not roll"
    game_wait_for 10 dice_still || fail "the dice do not come to rest"
done
echo "a winner dialog after $rolls rolls"
cp "$shot" "$output/game_winner.png"

# "Take Winnings and Bet Back", then "  OK  "; any further winner of the same roll gets Enter.
game_click 256 162
game_click 428 207
while ! game_wait_for 3 dialog_gone; do
    dialog_shown 230 50 || fail "neither the table nor a winner dialog is active"
    xdotool key Return
done

# Alt+G, C: the configuration; "$500", then "Save" writes the settings and starts a new game.
xdotool key alt+g c
game_wait_for 5 dialog_shown 70 75 || fail "Alt+G, C did not open the configuration"
game_click 171 137
game_click 193 326
game_wait_for 5 dialog_gone || fail "Save did not close the configuration"

# Alt+G, R: the results; Enter closes them.
xdotool key alt+g r
game_wait_for 5 dialog_shown 100 40 || fail "Alt+G, R did not open the results"
xdotool key Return
game_wait_for 5 dialog_gone || fail "Enter did not close the results"

# Alt+G, Left to the help menu (whose letter H opens "&Hardways", which comes first), R: the
# about box; Enter presses its focused "OK".
xdotool key alt+g Left r
game_wait_for 5 dialog_shown 189 80 || fail "Alt+G, Left, R did not open the about box"
xdotool key Return
game_wait_for 5 dialog_gone || fail "Enter did not close the about box"

# Alt+G, Up twice (round past the last item, "Sess&ion", to "&Exit"), Enter.
xdotool key alt+g Up Up
xdotool keydown Return
game_wait_for 10 game_ended || fail "\"&Exit\" did not end the game"
xdotool keyup Return
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"

settings="$game_work/config/ruxo/Ruxo!.ini"
[ -f "$settings" ] || fail "no settings file at $settings"
for line in '[Ruxo!]' Cash=500 Odds=2 Minimum=1 Working=0 Sound=1; do
    grep -qxF "$line" "$settings" || fail "the settings file lacks \"$line\": $(cat "$settings")"
done
echo "passed at scale $game_scale"
