#!/usr/bin/env bash
# The game driven from a script as a tester drives it: lists the menu's entities with
# --dump-entities, taps the play button where that list puts it, and checks that the run reaches
# the tracing game. Both runs use the same seed on a fresh save folder, so the menu stands alike.
#   tap-play-button.sh [GAME [ASSETS]]   (build/release/bin/letter-trail and build/assets)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/bin/letter-trail}
assets=${2:-build/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=(--video=none --seed 7 --lang en --assets "$assets")
menu=120  # a frame at which the menu stands

# The game's log goes to standard error; it is shown only when something fails.
fail() {
    echo "tap-play-button: $1" >&2
    tail -n 20 "$work/log" >&2
    exit 1
}
"$game" "${run[@]}" --save-dir "$work/list" --frames "$menu" --dump-entities "$menu" \
    >"$work/entities" 2>"$work/log" || fail "the listing run failed"
# frame F entity TYPE ID X Y DEPTH VISIBLE SPRITE ANIMATION
read -r x y < <(awk '$4 == "menu_btn_play" { print $6, $7; exit }' "$work/entities") || true
[ -n "${x:-}" ] || fail "no menu_btn_play among the entities of frame $menu"

printf '%d down 0 %s %s\n%d up 0\n' $((menu + 1)) "$x" "$y" $((menu + 3)) >"$work/tap.txt"
"$game" "${run[@]}" --save-dir "$work/play" --frames $((menu + 200)) --trace \
    --input "$work/tap.txt" >"$work/trace" 2>"$work/log" || fail "the playing run failed"
reached=$(grep -m1 ' room rm_game_tracing$' "$work/trace") ||
    fail "a tap at $x $y did not reach rm_game_tracing"
echo "tap-play-button: tapped menu_btn_play at $x $y; $reached"
