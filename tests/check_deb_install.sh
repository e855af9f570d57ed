#!/usr/bin/env bash
# The Debian package on a system: dpkg installs it, an ordinary user runs it
# under Xvfb (the first start writes the user's default set, the set panel
# makes a new set, a board opens, reads its two faces through the links and
# loads the sound module), nothing is written into the program's folder, and a
# purge leaves none of the package's files while the user's sets stay.
# Everything happens in a private mount namespace over overlays of /usr, /etc
# and /var: the machine's own system never changes. Needs root; skipped (77)
# without it.
# Usage: check_deb_install.sh DEB_DIR WORK_DIR
set -euo pipefail
export LC_ALL=C.UTF-8  # xdotool reads the windows' Korean names only in a UTF-8 locale
deb_dir=$1 work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${DOMISOL_PRIVATE_NS:-}" != 1 ]; then
  [ "$(id -u)" -eq 0 ] || { echo "SKIP: dpkg in a private mount namespace needs root"; exit 77; }
  deb=$(ls "$deb_dir"/domisol_*.deb) || fail "no package in $deb_dir"
  rm -rf "$work"
  mkdir -p "$work"
  exec unshare --mount --propagation private env DOMISOL_PRIVATE_NS=1 "$0" "$deb_dir" "$work"
fi

deb=$(ls "$deb_dir"/domisol_*.deb)
mount -t tmpfs -o size=1g tmpfs "$work"
for d in usr etc var; do
  mkdir -p "$work/overlay/$d/upper" "$work/overlay/$d/work"
  mount -t overlay overlay -o "lowerdir=/$d,upperdir=$work/overlay/$d/upper,workdir=$work/overlay/$d/work" "/$d" \
    || { echo "SKIP: no overlay over /$d here"; exit 77; }
done

echo "== dpkg -i $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" >"$work/dpkg-install.log" 2>&1 || { cat "$work/dpkg-install.log"; fail "dpkg -i"; }
[ "$(dpkg-query -W -f='${Status}' domisol)" = "install ok installed" ] || fail "domisol is not installed"
for f in h2gtre.ttf HMFMPYUN.TTF; do
  [ -f "/usr/lib/domisol/$f" ] || fail "/usr/lib/domisol/$f dangles: $(readlink "/usr/lib/domisol/$f")"
done
program_files=$(find /usr/lib/domisol -printf '%p %s %T@\n' | sort)

echo "== run as an ordinary user"
uid=65534
home=$work/home
mkdir -p "$home/run"
chmod 700 "$home/run"
chown -R $uid:$uid "$home"
. "$(dirname "$0")/../tools/xsession.sh"
tracer=
cleanup() { kill ${xvfb:-} ${tracer:-} 2>/dev/null || true; }
trap cleanup EXIT
xsession_start 1280x1024 "$work" || fail "Xvfb did not start"
display=$DISPLAY
# The program's successful opens, the faces among them.
strace -f -qq -e trace=openat -e status=successful -o "$work/opens.log" \
  setpriv --reuid=$uid --regid=$uid --clear-groups \
  env -i HOME="$home" DISPLAY="$display" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 PATH=/usr/bin:/bin \
  domisol >"$work/domisol.log" 2>&1 &
tracer=$!

shown() {  # NAME: waits for a shown window, prints its id
  window "$1" 200 || { cat "$work/domisol.log" >&2; fail "no window $1"; }
}
click_settle() { click "$@"; sleep 0.5; }
splash=$(shown "도미솔게임")
pid=$(xdotool getwindowpid "$splash")
[ "$(stat -c %u "/proc/$pid")" = $uid ] || fail "the program runs as uid $(stat -c %u "/proc/$pid")"
sleep 3                        # the start screen settles (slower under strace)
click_settle "$splash" 320 260 # the set bar: the set panel
click_settle "$splash" 497 146 # 새로 만들기: asks for the name
shown '새 세트 만들기' >/dev/null
xdotool key Return             # the name offered: a copy of the set in use
sleep 1
click_settle "$splash" 497 396 # 닫기
click_settle "$splash" 125 360 # 1팀용: the board, after the faces are registered
shown "도미솔게임 - 1팀용 - .*" >/dev/null
sleep 1
kill "$pid"
wait "$tracer" || true
tracer=

data=$home/.local/share/domisol
for f in Quiz.qdf BIP.QDF img/1.jpg; do
  cmp -s "$data/$f" "/usr/lib/domisol/$f" || fail "the first start did not write the user's $f"
done
sets=("$data"/sets/*/)
[ ${#sets[@]} -eq 1 ] && [ -d "${sets[0]}" ] || fail "the set panel made no set: $(ls -R "$data")"
cmp -s "${sets[0]}/Quiz.qdf" "/usr/lib/domisol/Quiz.qdf" || fail "the new set ${sets[0]} is not a copy of the set in use"
[ -z "$(find "$home" ! -user $uid)" ] || fail "files in the home not the user's: $(find "$home" ! -user $uid)"
# The faces through the links, and the sound module by its path at the board's first cue.
for f in h2gtre.ttf HMFMPYUN.TTF modules/libdomisol_sound.so; do
  grep -qF "\"/usr/lib/domisol/$f\"" "$work/opens.log" || fail "the program never opened /usr/lib/domisol/$f"
done
[ "$(find /usr/lib/domisol -printf '%p %s %T@\n' | sort)" = "$program_files" ] || fail "the program changed its own folder"

echo "== dpkg --purge domisol"
DEBIAN_FRONTEND=noninteractive dpkg --purge domisol >"$work/dpkg-purge.log" 2>&1 || { cat "$work/dpkg-purge.log"; fail "dpkg --purge"; }
dpkg-query -W -f='${Status}' domisol 2>/dev/null | grep -q 'install ok' && fail "domisol is still installed"
while read -r path; do
  [ ! -e "$path" ] && [ ! -L "$path" ] || fail "$path left after the purge"
done < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
[ ! -e /usr/lib/domisol ] || fail "/usr/lib/domisol left after the purge: $(ls -A /usr/lib/domisol)"
[ -f "$data/Quiz.qdf" ] && [ -f "${sets[0]}/Quiz.qdf" ] || fail "the purge took the user's sets"
echo OK
