#!/usr/bin/env python3
"""For each HTML file named, writes the text of its <pre> element as an HTML5 parser reads it
(html5lib) to the file's name plus ".text", in UTF-8. An empty file gives an empty text.

With --marken first, writes instead the texts a reader shows marked, one per line, to the file's
name plus ".marken": the spans of the classes "entferntes-wort" and "neues-wort" (as "-text" and
"+text"), and underlined text (<u>, as "_text"), which is how an office writes them out."""
import sys

import html5lib

ZEICHEN = {"entferntes-wort": "-", "neues-wort": "+"}


def marken(dokument):
    zeilen = []
    for element in dokument.iter():
        zeichen = ZEICHEN.get(element.get("class", "")) if element.tag == "span" else None
        if element.tag == "u":
            zeichen = "_"
        if zeichen:
            zeilen.append(zeichen + "".join(element.itertext()).rstrip("\n") + "\n")
    return "".join(zeilen)


nur_marken = sys.argv[1:2] == ["--marken"]
for name in sys.argv[2 if nur_marken else 1:]:
    with open(name, "rb") as f:
        daten = f.read()
    text = ""
    if daten:
        dokument = html5lib.parse(daten, namespaceHTMLElements=False)
        if nur_marken:
            text = marken(dokument)
        else:
            pre = dokument.find(".//pre")
            text = "<kein pre>" if pre is None else "".join(pre.itertext())
    with open(name + (".marken" if nur_marken else ".text"), "wb") as f:
        f.write(text.encode("utf-8"))
