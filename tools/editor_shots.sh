#!/usr/bin/env bash
# Screenshots of the quiz editor and a printed page, from a scratch copy of
# the program's folder under Xvfb with openbox (the editor opens at the share
# of the screen it is made for; it is also shot maximised):
#   SCREEN=1920x1080 tools/editor_shots.sh OUT_DIR
# Saves editor.png (game 4, opened from the one-team board's ball),
# editor_list.png (game 7 chosen in the set list, a long answer typed),
# csv_bad.png and csv_good.png (the CSV previews), print_dialog.png,
# editor_max.png (maximised), editor_store.png and page_questions.png, page_answers.png,
# page_team.png (the PDF pages at 100 dots an inch, from domisol_sheets).
set -euo pipefail
out=${1:?usage: tools/editor_shots.sh OUT_DIR}
here=$(cd "$(dirname "$0")/.." && pwd)
prog=$here/build/run/domisol
screen=${SCREEN:-1920x1080}
mkdir -p "$out"
. "$here/tools/xsession.sh"
work=$(mktemp -d)
cleanup() { kill ${pid:-} ${wm:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
xsession_start "$screen" "$work"
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
cp -r "$here/build/run" "$work/run"
openbox >/dev/null 2>&1 & wm=$!
sleep 1

shot() { sleep "${3:-0.8}"; import -window "$1" "$out/$2.png"; }

"$work/run/domisol" & pid=$!
splash=$(window "도미솔게임")
sleep 1
eval "$(xdotool getwindowgeometry --shell "$splash")"
k=$((WIDTH / 638)); [ "$k" -ge 1 ] || k=1
xdotool mousemove $((X + 125 * WIDTH / 638)) $((Y + 360 * HEIGHT / 478)) click 1   # 1팀용
board=$(window "도미솔게임 - 1팀용 - .*")
sleep 1.5
boardclick "$board" 370 710 3          # right click on ball 4: the editor on game 4
editor=$(window '4번 게임 문제 입력.*')
shot "$editor" editor 1.5
at() {  # x y in thousandths of the editor window, then a click
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  xdotool mousemove --window "$editor" $((WIDTH * $1 / 1000)) $((HEIGHT * $2 / 1000))
  sleep 0.3
  xdotool click "${3:-1}"
}
# Where the answer box of question 1 and 그림창고 lie in the window as it
# opens (thousandths of its width and height; the layout follows the text size).
case "$screen" in
  3840x2160) answer="405 313" store="215 507" ;;
  *) answer="450 300" store="266 563" ;;
esac
at 80 530                              # game 7 in the set list
editor=$(window '7번 게임 문제 입력.*')
at $answer                             # question 1's answer box
xdotool click --repeat 2 1
# A 31-syllable answer, typed in the two-set layout: 잘림, the last syllable underlined.
xdotool type --delay 5 "$(printf 'gksrmf%.0s' $(seq 15))gks"
shot "$editor" editor_list 1
# The tables a teacher might import: one with a row the files cannot hold.
printf '게임,문제,정답\r\n7,#그림,구유\r\n7,"쉼표, 있는 질문",답\r\n7,"세미콜론; 질문",답\r\n7,짧은 줄\r\n' >"$work/bad.csv"
printf '\xEF\xBB\xBF게임,문제,정답\r\n7,#그림,구유에 누이신 아기\r\n7,"두 줄\r\n질문",답\r\n8,여덟째 게임 첫 문제,답\r\n' >"$work/good.csv"
for table in bad good; do
  at 40 970                            # CSV 가져오기: the file dialog
  window '가져올 CSV 파일' >/dev/null
  sleep 0.5
  xdotool type --delay 5 "$work/$table.csv"
  xdotool key Return
  shot "$(window 'CSV 가져오기')" "csv_$table" 1
  xdotool key Escape
  sleep 0.5
done
at $store                              # 그림창고
shot "$editor" editor_store 1
xdotool key Escape
at 180 970                             # 인쇄 / PDF
shot "$(window '인쇄 / PDF')" print_dialog 1
xdotool key Escape
sleep 0.5
# Maximised by a double click on openbox's title bar, just above the client.
ax=$(xwininfo -id "$editor" | awk '/Absolute upper-left X/ {print $4}')
ay=$(xwininfo -id "$editor" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((ax + 400)) $((ay - 8)) click --repeat 2 --delay 80 1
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
