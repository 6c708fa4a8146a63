#!/usr/bin/env python3
"""Whether two exported HTML files show the same: an HTML5 parser (html5lib) reads both, and the
title, the <pre> rule and, character by character, the text of the <pre> element with the style
each character gets from its span's class must agree. The markup may differ.
  html_same.py OLD.HTML NEW.HTML    exit 0 when they show the same, 1 with the first difference."""
import re
import sys

import html5lib


def regeln(css):
    r = {}
    for auswahl, inhalt in re.findall(r"([^{}]+)\{([^}]*)\}", css):
        werte = {}
        for teil in inhalt.split(";"):
            if ":" in teil:
                name, wert = teil.split(":", 1)
                werte[name.strip()] = " ".join(wert.split())
        r[auswahl.strip()] = werte
    return r


def gezeigt(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    if not daten:
        return None
    dok = html5lib.parse(daten, namespaceHTMLElements=False)
    css = "".join(s.text or "" for s in dok.iter("style"))
    r = regeln(css)
    titel = "".join(t.text or "" for t in dok.iter("title"))
    pre = dok.find(".//pre")
    laeufe = []

    def anhaengen(text, stil):
        if not text:
            return
        if laeufe and laeufe[-1][1] == stil:
            laeufe[-1][0] += text
        else:
            laeufe.append([text, stil])

    # A character's style: the rules of the classes of the elements around it (sorted, so styles
    # compare by value); an element other than a span counts by its name.
    def gehe(element, stil):
        anhaengen(element.text, tuple(sorted(stil.items())))
        for kind in element:
            kindstil = dict(stil)
            for klasse in (kind.get("class") or "").split():
                kindstil.update(r.get("." + klasse, {}))
            if kind.tag != "span":
                kindstil["<" + kind.tag] = ""
            gehe(kind, kindstil)
            anhaengen(kind.tail, tuple(sorted(stil.items())))

    gehe(pre, {})
    return titel, r.get("pre"), laeufe


def main():
    alt, neu = gezeigt(sys.argv[1]), gezeigt(sys.argv[2])
    if alt == neu:
        return 0
    if alt is None or neu is None:
        print("one file is empty")
        return 1
    for was, a, n in (("title", alt[0], neu[0]), ("pre rule", alt[1], neu[1])):
        if a != n:
            print(f"{was}: {a!r} != {n!r}")
            return 1
    # The first character whose text or style differs.
    za = [(c, s) for t, s in alt[2] for c in t]
    zn = [(c, s) for t, s in neu[2] for c in t]
    for i, (a, n) in enumerate(zip(za, zn)):
        if a != n:
            print(f"character {i}: {a!r} != {n!r}")
            return 1
    print(f"lengths differ: {len(za)} != {len(zn)}")
    return 1


sys.exit(main())
