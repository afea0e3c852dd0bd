"""Runs our own morphology engine in bulk through the morphbatch tool.
Texts go in and come out as OEM (code page 437) bytes."""

import subprocess

OEM = "cp437"


class Engine:
    def __init__(self, tool):
        self.tool = tool

    def _Run(self, args, lines):
        data = b"".join(line.encode(OEM, "replace") + b"\n" for line in lines)
        out = subprocess.run([self.tool] + args, input=data, stdout=subprocess.PIPE, check=True).stdout
        result = out.decode(OEM).split("\n")
        if result and result[-1] == "":
            result.pop()
        if len(result) != len(lines):
            raise RuntimeError("morphbatch answered %d lines for %d" % (len(result), len(lines)))
        return result

    def EnglishForms(self, headwordTexts):
        """Form lists (BuildEnglishForms) of each headword text."""
        return [r.split("\t") if r else [] for r in self._Run(["english-forms"], headwordTexts)]

    def SpanishForms(self, headwordTexts):
        """The recognised forms (SpanishFormAt k = 0..n-1) of each text."""
        return [r.split("\t") if r else [] for r in self._Run(["spanish-forms"], headwordTexts)]

    def SpanishFit(self, rows):
        """rows: (infinitive, [cell, ...61], judge) with each cell a list of
        accepted forms ("*" adds the judge forms, "?" takes any form, empty is
        the judge alone). Returns (score, [classes]) for each row."""
        lines = [inf + "\t" + "\t".join("|".join(c) for c in cells) + "\t" + "|".join(sorted(judge))
                 for inf, cells, judge in rows]
        result = []
        for r in self._Run(["spanish-fit"], lines):
            score, classes = r.split("\t")
            result.append((int(score), [int(c) for c in classes.split(",") if c]))
        return result


def Encodable(text):
    try:
        text.encode(OEM)
        return True
    except UnicodeEncodeError:
        return False
