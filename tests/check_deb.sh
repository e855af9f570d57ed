#!/usr/bin/env bash
# The Debian package: computed Depends, every file under /usr at its place, the
# program stripped, the default games written from the sources, not the run
# folder's copies that a teacher may have edited, the faces taken from
# fonts-nanum, and lintian with no error and no warning.
# Usage: check_deb.sh CPACK BUILD_DIR WORK_DIR MKDATA CONTENT_DIR
set -euo pipefail
cpack=$1 build=$2 work=$3 mkdata=$4 content=$5
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work.log" 2>&1 || { cat "$work.log"; fail cpack; }
deb=$(ls "$work"/domisol_*.deb)
echo "== $deb"
dpkg-deb -f "$deb" Package Version Section Depends
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "Section: $(dpkg-deb -f "$deb" Section)"

depends=$(dpkg-deb -f "$deb" Depends)
for d in qt6-translations-l10n libqt6widgets6 libqt6multimedia6 libqt6gui6 libhangul1 libzip4 libc6 \
         libqt6httpserver6 libqt6websockets6 libqrencode4; do
  grep -qE "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
done

listing=$(dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }')
nanum=../../share/fonts/truetype/nanum
for p in ./usr/lib/domisol/domisol ./usr/lib/domisol/modules/libdomisol_sound.so \
         ./usr/lib/domisol/modules/libdomisol_join.so ./usr/lib/domisol/Quiz.qdf \
         ./usr/lib/domisol/BIP.QDF ./usr/lib/domisol/img/1.jpg ./usr/lib/domisol/timer.wav \
         "./usr/lib/domisol/h2gtre.ttf -> $nanum/NanumGothicExtraBold.ttf" \
         "./usr/lib/domisol/HMFMPYUN.TTF -> $nanum/NanumGothic.ttf" \
         ./usr/share/doc/domisol/copyright ./usr/share/doc/domisol/changelog.gz \
         ./usr/share/man/man6/domisol.6.gz ./usr/share/man/ko/man6/domisol.6.gz \
         './usr/bin/domisol -> ../lib/domisol/domisol' ./usr/share/applications/domisol.desktop \
         ./usr/share/icons/hicolor/16x16/apps/domisol.png ./usr/share/icons/hicolor/256x256/apps/domisol.png \
         ./usr/share/icons/hicolor/scalable/apps/domisol.svg ./usr/share/mime/packages/domisol.xml \
         ./usr/share/icons/hicolor/48x48/mimetypes/application-x-domisol-set.png \
         ./usr/share/icons/hicolor/scalable/mimetypes/application-x-domisol-set.svg; do
  grep -qxF "$p" <<<"$listing" || fail "the package lacks $p"
done
grep -qE '^\./usr/share/metainfo/[^/]+\.metainfo\.xml$' <<<"$listing" || fail "the package lacks the metainfo file"
! grep -vE '^\./(usr(/.*)?)?$' <<<"$listing" || fail "files outside /usr"
fonts=$(grep -v ' -> ' <<<"$listing" | grep -iE '\.(ttf|otf)$' || true)
[ -z "$fonts" ] || fail "the package carries font files of its own: $fonts"

mkdir "$work/control"
dpkg-deb -e "$deb" "$work/control"
[ "$(ls "$work/control")" = "$(printf 'control\nmd5sums')" ] || fail "maintainer scripts: $(ls "$work/control")"

dpkg-deb -x "$deb" "$work/x"
# The links reach the files of a Nanum font package the package depends on.
for f in h2gtre.ttf HMFMPYUN.TTF; do
  target=$(realpath -m "/usr/lib/domisol/$(readlink "$work/x/usr/lib/domisol/$f")")
  owner=$(dpkg -S "$target" | cut -d: -f1) || fail "$f: no package holds $target"
  [[ $owner = fonts-nanum* ]] || fail "$f: $target is $owner's"
  grep -qE "(^|, )$owner( |,|$)" <<<"$depends" || fail "$f links to $owner's $target: Depends lacks it"
done
zcat "$work/x/usr/share/doc/domisol/changelog.gz" | head -1 | grep -qF "domisol ($(dpkg-deb -f "$deb" Version))" \
  || fail "the changelog does not start at the package's version"
file "$work/x/usr/lib/domisol/domisol" | grep -q ', stripped' || fail "the program is not stripped"
mkdir "$work/fresh"
"$mkdata" "$content/quiz.txt" "$content/pictures.txt" "$work/fresh"
for f in Quiz.qdf BIP.QDF; do
  cmp "$work/fresh/$f" "$work/x/usr/lib/domisol/$f" || fail "$f in the package is not the default"
done
[ "$(ls "$work/x/usr/lib/domisol/img" | sort -n | tr '\n' ' ')" = "1.jpg 2.jpg 3.jpg 4.jpg 5.jpg 6.jpg 7.jpg 8.jpg 9.jpg 10.jpg " ] \
  || fail "img/ in the package: $(ls "$work/x/usr/lib/domisol/img")"
echo "== lintian"
command -v lintian >/dev/null || fail "lintian is missing: tools/install-deps.sh installs it"
# An override, if one is ever needed, says why on the comment line above it.
overrides=$work/x/usr/share/lintian/overrides/domisol
if [ -f "$overrides" ]; then
  awk '!/^#/ && NF && prev !~ /^#/ { bad = bad $0 "\n" } { prev = $0 } END { printf "%s", bad; exit bad != "" }' \
    "$overrides" || fail "lintian overrides without a reason above them"
fi
lintian --version
lintian --fail-on error,warning --display-level '>=warning' "$deb" || fail "lintian reports errors or warnings"
echo OK
