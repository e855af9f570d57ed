# An X server of its own and xdotool helpers, for scripts that drive the
# program as a person would. Source it from bash:
#   . tools/xsession.sh
#   xsession_start 1280x1024 "$work"   # exports DISPLAY; kill "$xvfb" when done
#   splash=$(window "도미솔게임")
# Every helper returns non-zero (with a line on stderr) when it fails.

# Xvfb picks a free display itself and writes its number once it accepts
# clients; -noreset keeps it from resetting when its last client leaves, when a
# client that connects at that moment would be refused.
xsession_start() {  # WxH DIR: sets xvfb (its pid), exports DISPLAY
  local screen=$1 dir=$2
  rm -f "$dir/display"  # a number from an earlier server is no answer
  Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || { cat "$dir/xvfb.log" >&2; echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(cat "$dir/display")
}

window() {  # NAME [TENTHS]: waits for a shown window named NAME (a pattern), prints its id
  local id
  for _ in $(seq "${2:-300}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window $1" >&2
  return 1
}

click() {  # WINDOW X Y [BUTTON]: X, Y in the window's own pixels (times QT_SCALE_FACTOR)
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local k=${QT_SCALE_FACTOR:-1}
  xdotool mousemove $((X + $2 * k)) $((Y + $3 * k)) click "${4:-1}"
}

designclick() {  # WINDOW W H X Y [BUTTON]: point X, Y of a W x H design, through the window's scale
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local bx by
  read -r bx by < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v dw="$2" -v dh="$3" -v x="$4" -v y="$5" 'BEGIN {
    f = w / dw; if (h / dh < f) f = h / dh
    ox = int((w - int(dw * f + 0.5)) / 2); oy = int((h - int(dh * f + 0.5)) / 2)
    printf "%d %d\n", ox + x * f, oy + y * f }')
  xdotool mousemove $((X + bx)) $((Y + by)) click "${6:-1}"
}
boardclick() { designclick "$1" 1024 768 "$2" "$3" "${4:-1}"; }   # a board window
splashclick() { designclick "$1" 638 478 "$2" "$3" "${4:-1}"; }   # the start screen
