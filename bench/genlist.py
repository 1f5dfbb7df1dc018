#!/usr/bin/env python3
"""Writes a list file of COUNT entries as the program writes it (UTF-8, CR LF after every entry,
no byte-order mark), the same bytes on every machine: entries of a few words, some non-ASCII
(accents, Greek, CJK, a character outside the BMP), some with a date or time stamp, and an empty
entry now and then.

Usage: genlist.py COUNT FILE"""
import sys

WORDS = ("milk bread eggs butter cheese apples call dentist meeting report invoice garden "
         "tickets train letter birthday laundry coffee paint lamp window keys doctor parcel "
         "Käse Grüße café naïve crème brûlée Ελλάδα 日本語 東京 €5 £20 Ærø Łódź 🙂 ±3°C").split()
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()


def lcg(seed):
    """A fixed linear congruential generator, so the data never depends on Python's own."""
    state = seed
    while True:
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        yield state >> 33


def entry(r):
    if next(r) % 997 == 0:
        return ""
    words = " ".join(WORDS[next(r) % len(WORDS)] for _ in range(3 + next(r) % 4))
    stamp = next(r) % 4
    date = f" {MONTHS[next(r) % 12]}/{1 + next(r) % 28:02d}/{2000 + next(r) % 30}"
    time = f" {next(r) % 24:02d}:{next(r) % 60:02d}:{next(r) % 60:02d}"
    return words + (date + time, date, time, "")[stamp]


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    r = lcg(20240901)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.writelines(entry(r) + "\r\n" for _ in range(count))


main()
