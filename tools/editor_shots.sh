#!/usr/bin/env bash
# Screenshots of the quiz editor and a printed page, from a scratch copy of
# the program's folder under Xvfb with openbox (the editor opens at the share
# of the screen it is made for; it is also shot maximised):
#   SCREEN=1920x1080 tools/editor_shots.sh OUT_DIR
# Saves editor.png (game 4, opened from the one-team board's ball),
# editor_list.png (game 7 chosen in the set list, a long answer typed),
# editor_max.png (maximised) and page_questions.png, page_answers.png,
# page_team.png (the PDF pages at 100 dots an inch, from domisol_sheets).
set -euo pipefail
out=${1:?usage: tools/editor_shots.sh OUT_DIR}
here=$(cd "$(dirname "$0")/.." && pwd)
prog=$here/build/run/domisol
screen=${SCREEN:-1920x1080}
mkdir -p "$out"
display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
cleanup() { kill ${pid:-} ${wm:-} $xvfb 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display XDG_CONFIG_HOME=$work/config
cp -r "$here/build/run" "$work/run"
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1

window() {  # waits for a window named $1, prints its id
  for _ in $(seq 80); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window $1" >&2; return 1
}
boardclick() {  # window x y [button]: a design point of a board window
  eval "$(xdotool getwindowgeometry --shell "$1")"
  read -r bx by < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$2" -v y="$3" 'BEGIN {
    f = w / 1024; if (h / 768 < f) f = h / 768
    ox = int((w - int(1024 * f + 0.5)) / 2); oy = int((h - int(768 * f + 0.5)) / 2)
    printf "%d %d\n", ox + x * f, oy + y * f }')
  xdotool mousemove $((X + bx)) $((Y + by)) click "${4:-1}"
}
shot() { sleep "${3:-0.8}"; import -window "$1" "$out/$2.png"; }

"$work/run/domisol" & pid=$!
splash=$(window " ")
sleep 1
eval "$(xdotool getwindowgeometry --shell "$splash")"
k=$((WIDTH / 638)); [ "$k" -ge 1 ] || k=1
xdotool mousemove $((X + 125 * WIDTH / 638)) $((Y + 360 * HEIGHT / 478)) click 1   # 1팀용
board=$(window "도미솔게임 - 1팀용 - .*")
sleep 1.5
boardclick "$board" 370 710 3          # right click on ball 4: the editor on game 4
editor=$(window '4번 게임 문제 입력.*')
shot "$editor" editor 1.5
# Game 7 from the list: a click on its row (the list is the window's left column).
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove $((X + WIDTH / 12)) $((Y + HEIGHT * 53 / 100))
sleep 0.3
xdotool click 1
editor=$(window '7번 게임 문제 입력.*')
# A 31-syllable answer for question 1, typed in the two-set layout: 잘림.
xdotool mousemove $((X + WIDTH * 45 / 100)) $((Y + HEIGHT * 30 / 100))
sleep 0.3
xdotool click --repeat 3 1
xdotool type --delay 5 "$(printf 'gksrmf%.0s' $(seq 15))gks"
shot "$editor" editor_list 1
xdotool key --window "$editor" super+Up 2>/dev/null || true
wmctrl -i -r "$editor" -b add,maximized_vert,maximized_horz 2>/dev/null || xdotool windowsize "$editor" 100% 100%
shot "$editor" editor_max 1.5
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

sheets=$here/build/editor/domisol_sheets
"$sheets" "$work/run" "$work/q.pdf" questions 4
"$sheets" "$work/run" "$work/a.pdf" answers 4
"$sheets" "$work/run" "$work/t.pdf" teams 4 3
pdftoppm -r 100 -png -f 1 -l 1 -singlefile "$work/q.pdf" "$out/page_questions"
pdftoppm -r 100 -png -f 1 -l 1 -singlefile "$work/a.pdf" "$out/page_answers"
pdftoppm -r 100 -png -f 1 -l 1 -singlefile "$work/t.pdf" "$out/page_team"
pdfinfo "$work/t.pdf" | grep -E 'Pages|Page size'
