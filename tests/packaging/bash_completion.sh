#!/bin/bash
# The batch tool's bash completion, driven as bash drives it: the words so far in, the offers out.
set -u
completion=$1
tool=$2
# shellcheck source=/dev/null
source "$completion"
PATH=$(dirname "$tool"):$PATH
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/ausgabe" && touch "$tmp/ausdruck.txt"
cd "$tmp" || exit 1
fehler=0
pruefe() {
  local erwartet=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _auswerten_cli
  if [ "${COMPREPLY[*]}" != "$erwartet" ]; then
    echo "[$*]: \"${COMPREPLY[*]}\", expected \"$erwartet\"" >&2
    fehler=1
  fi
}
pruefe "--set --split" auswerten-cli --s
pruefe "--check" auswerten-cli --c
pruefe "txt html rtf" auswerten-cli -f ""
pruefe "txt,html" auswerten-cli --format txt,h
pruefe "rtf" auswerten-cli --format = r
pruefe "--format=txt" auswerten-cli --format=t
pruefe "ausgabe" auswerten-cli --out a
pruefe "ausdruck.txt" auswerten-cli --split ausd
pruefe "EinrueckenChk=" auswerten-cli --set Ein
# Every name the tool takes, and only those.
COMP_WORDS=(auswerten-cli --set "")
COMP_CWORD=2
_auswerten_cli
namen=$("$tool" --help | sed -n 's/^  \([A-Za-z_][A-Za-z0-9_]*=\).*/\1/p' | sort | tr '\n' ' ')
angeboten=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
if [ "$namen" != "$angeboten" ] || [ "${#COMPREPLY[@]}" -lt 20 ]; then
  echo "--set offers \"$angeboten\", the tool takes \"$namen\"" >&2
  fehler=1
fi
exit $fehler
