#!/usr/bin/env bash
# The installed tree, for the package's prefix and for one user's: files where
# the desktop looks for them, a valid menu entry and AppStream data, and a
# reinstall that keeps a teacher's saved games. Under /usr the two faces are
# links to fonts-nanum's files; in a home folder they are copies.
# Usage: check_install.sh CMAKE BUILD_DIR WORK_DIR
set -euo pipefail
cmake=$1 build=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
install_to() { DESTDIR=$work/root "$cmake" --install "$build" --prefix "$1" >/dev/null; }

nanum=/usr/share/fonts/truetype/nanum
# prefix | the Exec line the menu entry must carry
for row in '/usr|domisol' '/home/teacher/.local|"/home/teacher/.local/bin/domisol"'; do
  prefix=${row%%|*} exec=${row#*|}
  rm -rf "$work/root"
  install_to "$prefix"
  top=$work/root$prefix
  echo "== prefix $prefix"

  for f in lib/domisol/domisol lib/domisol/Quiz.qdf lib/domisol/BIP.QDF lib/domisol/img/10.jpg \
           lib/domisol/applous.WAV lib/domisol/modules/libdomisol_sound.so lib/domisol/modules/libdomisol_join.so \
           share/applications/domisol.desktop share/icons/hicolor/scalable/apps/domisol.svg \
           share/doc/domisol/copyright share/doc/domisol/changelog.gz share/man/man6/domisol.6.gz; do
    [ -f "$top/$f" ] || fail "$f not installed"
  done
  for pair in h2gtre.ttf:NanumGothicExtraBold.ttf HMFMPYUN.TTF:NanumGothic.ttf; do
    face=$top/lib/domisol/${pair%%:*} file=$nanum/${pair#*:}
    if [ "$prefix" = /usr ]; then
      [ "$(readlink "$face")" = "../../share/fonts/truetype/nanum/${pair#*:}" ] || fail "$face: not a link to $file"
    else
      [ -f "$face" ] && [ ! -L "$face" ] && cmp -s "$face" "$file" || fail "$face: not a copy of $file"
    fi
  done
  if [ "$prefix" = /usr ]; then
    [ ! -e "$top/lib/domisol/FONTS-LICENSE.txt" ] || fail "FONTS-LICENSE.txt beside links to fonts-nanum"
  else
    [ -f "$top/lib/domisol/FONTS-LICENSE.txt" ] || fail "FONTS-LICENSE.txt not beside the copied faces"
  fi
  [ -x "$top/lib/domisol/domisol" ] || fail "the program is not executable"
  [ "$(readlink "$top/bin/domisol")" = ../lib/domisol/domisol ] || fail "bin/domisol is not a link to the program"
  [ "$(readlink -f "$top/bin/domisol")" = "$(readlink -f "$top/lib/domisol/domisol")" ] || fail "bin/domisol dangles"
  for s in 16 22 24 32 48 64 128 256; do
    png=$top/share/icons/hicolor/${s}x$s/apps/domisol.png
    file "$png" | grep -q "PNG image data, $s x $s," || fail "icon ${s}x$s: $(file "$png")"
  done

  desktop=$top/share/applications/domisol.desktop
  grep -qxF "Exec=$exec %f" "$desktop" || fail "menu entry: $(grep ^Exec= "$desktop"), want Exec=$exec %f"
  grep -qxF "MimeType=application/x-domisol-set;" "$desktop" || fail "menu entry: no MimeType for set files"
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  ! grep -E 'error|warning' <<<"$out" || fail "desktop-file-validate complains"
  # The set file type: well-formed, and taken by update-mime-database, which
  # then finds *.domisol (and the zip it is) by name.
  mime=$top/share/mime/packages/domisol.xml
  xmllint --noout "$mime" || fail "xmllint $mime"
  rm -rf "$work/mime" && mkdir -p "$work/mime/packages"
  cp "$mime" "$work/mime/packages/"
  out=$(XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>&1) || fail "update-mime-database: $out"
  [ -z "$out" ] || fail "update-mime-database complains: $out"
  grep -qxF 'application/x-domisol-set:*.domisol' "$work/mime/globs" || fail "no *.domisol glob: $(cat "$work/mime/globs")"
  grep -qxF 'application/x-domisol-set application/zip' "$work/mime/subclasses" || fail "not a kind of zip"
  grep -qxF 'application/x-domisol-set:application-x-domisol-set' "$work/mime/icons" || fail "no icon named"
  for s in 16 48 256; do
    png=$top/share/icons/hicolor/${s}x$s/mimetypes/application-x-domisol-set.png
    file "$png" | grep -q "PNG image data, $s x $s," || fail "set file icon ${s}x$s: $(file "$png")"
  done
  [ -f "$top/share/icons/hicolor/scalable/mimetypes/application-x-domisol-set.svg" ] || fail "no scalable set file icon"
  metainfo=("$top"/share/metainfo/*.metainfo.xml)
  [ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "want one metainfo file: ${metainfo[*]}"
  appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli validate"
done

echo "== a reinstall keeps the saved games and adds what is missing"
lib=$work/root/home/teacher/.local/lib/domisol
echo saved > "$lib/Quiz.qdf"
echo saved > "$lib/img/3.jpg"
rm "$lib/BIP.QDF" "$lib/img/4.jpg"
install_to /home/teacher/.local
[ "$(cat "$lib/Quiz.qdf")" = saved ] || fail "a reinstall replaced Quiz.qdf"
[ "$(cat "$lib/img/3.jpg")" = saved ] || fail "a reinstall replaced img/3.jpg"
[ -s "$lib/BIP.QDF" ] && [ -s "$lib/img/4.jpg" ] || fail "a reinstall did not bring back missing defaults"
echo OK
