#!/usr/bin/env python3
"""For each HTML file named, writes the text of its <pre> element as an HTML5 parser reads it
(html5lib) to the file's name plus ".text", in UTF-8. An empty file gives an empty text."""
import sys

import html5lib

for name in sys.argv[1:]:
    with open(name, "rb") as f:
        daten = f.read()
    text = ""
    if daten:
        dokument = html5lib.parse(daten, namespaceHTMLElements=False)
        pre = dokument.find(".//pre")
        text = "<kein pre>" if pre is None else "".join(pre.itertext())
    with open(name + ".text", "wb") as f:
        f.write(text.encode("utf-8"))
