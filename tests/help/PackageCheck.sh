#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch folder (nothing is
# installed on the machine), checks what it holds and what it depends on, and starts the
# unpacked program under Xvfb on a page: its window must show the page's name, and its preview
# pane, left shown, must load the engine module from the unpacked tree.
#   PackageCheck.sh <build folder> <scratch folder>
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
  echo "package check: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/zenfo-editor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single zenfo-editor_*.deb in $scratch/out"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = zenfo-editor ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = editors ] || fail "section is not editors"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqscintilla2-qt6 libqt6widgets6 libqt6core6 libhunspell hunspell-it \
  libqt6webenginewidgets6; do
  [[ $depends == *"$lib"* ]] || fail "Depends does not name $lib: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/zenfo-editor \
  ./usr/share/applications/zenfo-editor.desktop \
  ./usr/share/icons/hicolor/scalable/apps/zenfo-editor.svg \
  ./usr/share/metainfo/com.example.zenfo_editor.metainfo.xml \
  ./usr/share/man/man1/zenfo-editor.1.gz \
  ./usr/share/man/it/man1/zenfo-editor.1.gz \
  ./usr/share/doc/zenfo-editor/copyright \
  ./usr/share/doc/zenfo-editor/changelog.gz \
  ./usr/share/doc/zenfo-editor/html/index.html; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# The preview's engine module, in the program's own folder of the architecture's library tree.
grep -qE '^\./usr/lib/[^/]+/zenfo-editor/zenfo-preview-engine\.so$' <<<"$contents" ||
  fail "the package lacks the preview's engine module"
# Nothing outside the places a package may use.
if grep -v -E '^\./(usr/(bin|share|lib)(/.*)?|usr/?)?$' <<<"$contents"; then
  fail "files outside /usr/bin, /usr/lib and /usr/share"
fi

root=$scratch/root
dpkg-deb -x "$deb" "$root"
zcat "$root/usr/share/man/man1/zenfo-editor.1.gz" | grep -q '^\.TH ZENFO-EDITOR 1' ||
  fail "the manual page is not a manual page"

# The unpacked program on a page, with settings of its own, on a virtual screen.
home=$scratch/home
mkdir -p "$home/run"
chmod 700 "$home/run"
page=$scratch/pagina-di-prova.htm
printf '<HTML><BODY>Prova</BODY></HTML>\r\n' >"$page"
# The live preview left shown: the unpacked program must find its engine module.
mkdir -p "$home/config/Zenfo/zenfo-editor"
printf '[General]\nMostra=true\n' >"$home/config/Zenfo/zenfo-editor/EditorAnteprima.ini"
env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" "$2" &
    program=$!
    for _ in $(seq 1 300); do
      if xwininfo -root -tree 2>/dev/null | grep -q "pagina-di-prova.htm" &&
        grep -q zenfo-preview-engine.so "/proc/$program/maps"; then
        kill "$program"
        wait "$program" 2>/dev/null || true
        exit 0
      fi
      kill -0 "$program" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
      sleep 0.2
    done
    xwininfo -root -tree >&2
    kill "$program"
    exit 1' shown "$root/usr/bin/zenfo-editor" "$page" ||
  fail "the unpacked program did not show a window named after the page with its preview"
echo "package check: $deb unpacked, complete, and it starts with its preview"
