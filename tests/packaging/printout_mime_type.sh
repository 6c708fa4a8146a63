#!/bin/sh
# The printouts' MIME type installed with the desktop entry, as a GNOME-like desktop sees it: a
# printout (with or without .txt) is of that type and opens with the tool; other text files and
# PDFs stay what they were and get no default from it.
set -eu
mime_xml=$1
entry=$2
quellen=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/share/applications" "$tmp/share/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$mime_xml" "$tmp/share/mime/packages/"
cp "$entry" "$tmp/share/applications/"
update-mime-database "$tmp/share/mime" >/dev/null 2>&1
update-desktop-database "$tmp/share/applications"
printf 'Einkaufsliste\nLISTE\nMilch\n' >"$tmp/notiz.txt"
cp "$quellen/examples/modulliste.txt" "$tmp/ohne-endung"
sicht() {
  env -i PATH="$PATH" HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" XDG_DATA_DIRS="$tmp/share" \
    XDG_CURRENT_DESKTOP=GNOME xdg-mime "$@"
}
fehler=0
for fall in "$quellen/examples/modulliste.txt:text/x-auswerten-ausdruck" \
  "$quellen/examples/objektliste.txt:text/x-auswerten-ausdruck" "$tmp/ohne-endung:text/x-auswerten-ausdruck" \
  "$tmp/notiz.txt:text/plain" "$quellen/examples/modulliste.pdf:application/pdf"; do
  datei=${fall%:*}
  typ=$(sicht query filetype "$datei")
  if [ "$typ" != "${fall##*:}" ]; then
    echo "$datei: $typ, expected ${fall##*:}" >&2
    fehler=1
  fi
done
standard=$(sicht query default text/x-auswerten-ausdruck)
[ "$standard" = auswerten.desktop ] || { echo "printouts open with \"$standard\"" >&2; fehler=1; }
for typ in text/plain application/pdf; do
  standard=$(sicht query default "$typ")
  [ -z "$standard" ] || { echo "$typ opens with $standard" >&2; fehler=1; }
done
exit $fehler
