"""Reads the link table of an .xlsx as a Python program would with openpyxl in read-only mode:
the first three columns of every data row, texts trimmed, anything else as one fixed text.
Usage: read_openpyxl.py FILE.xlsx; prints rows=N."""
import sys

import openpyxl

UNDEFINED = "??? Tipo no definido / Type not defined"


def cell_text(value):
    if isinstance(value, str):
        return value.strip("".join(chr(c) for c in range(33)))
    return UNDEFINED


def main(path):
    book = openpyxl.load_workbook(path, read_only=True)
    sheet = book.worksheets[0]
    table = [
        tuple(cell_text(value) for value in row)
        for row in sheet.iter_rows(min_row=2, max_col=3, values_only=True)
    ]
    book.close()
    print(f"rows={len(table)}")


main(sys.argv[1])
