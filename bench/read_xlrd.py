"""Reads the link table of an .xls as a Python program would with xlrd: the first three columns
of every data row, texts trimmed, anything else as one fixed text.
Usage: read_xlrd.py FILE.xls; prints rows=N."""
import sys

import xlrd

UNDEFINED = "??? Tipo no definido / Type not defined"
BLANKS = "".join(chr(c) for c in range(33))


def main(path):
    book = xlrd.open_workbook(path)
    sheet = book.sheet_by_index(0)
    table = []
    for row in range(1, sheet.nrows):
        cells = []
        for column in range(3):
            if column < sheet.row_len(row) and sheet.cell_type(row, column) == xlrd.XL_CELL_TEXT:
                cells.append(sheet.cell_value(row, column).strip(BLANKS))
            else:
                cells.append(UNDEFINED)
        table.append(tuple(cells))
    print(f"rows={len(table)}")


main(sys.argv[1])
