#!/usr/bin/env python3
"""Lays out the HTML report page templates in a CSS engine (WeasyPrint) and
checks that the glyphs of every table row stay inside the row: a line height
below the glyphs' height makes rows of Japanese text overlap so that they
cannot be read.

Each template is filled as the report writer fills it: the line height and
the font size of the options' default (90 %), texts in Japanese, and under
every table header rows of Japanese and numbers, as a result table holds
them ("長期", node numbers, values).

With --printed, written reports are printed as a browser prints them (the
print media, the report's own page rules): every table stays inside the
page's width, and each report page (ended by its footer "nページ(...)")
takes one sheet.

    check_report_rows.py ReportPage3.html [ReportPage2.html ...]
    check_report_rows.py --printed report.html [...]
"""
import re
import sys

from weasyprint import HTML
from weasyprint.formatting_structure import boxes

ROWS = ('<tr><td class = "textl">長期</td><td class = "textr">12</td><td class = "textr">-0.0123</td></tr>\n'
        '<tr><td class = "textl">地震Ｘ方向</td><td class = "textr">13</td><td class = "textr">45.67</td></tr>\n'
        '<tr><td class = line colspan="8">&nbsp;</td></tr>\n'
        '<tr><td class = "textl">短期（積雪）</td><td class = "textr">14</td><td class = "textr">8.9</td></tr>\n')


def fill(template):
    text = template.replace('<!-- 行 -->', ROWS)
    text = text.replace('%%', '\x00')
    text = re.sub(r'%\.?\d*[if]', '90', text)
    text = text.replace('%s', '長期')
    return text.replace('\x00', '%')


def walk(box):
    yield box
    for child in getattr(box, 'children', ()):
        yield from walk(child)


def overlaps(path):
    with open(path, encoding='utf-8-sig') as f:
        html = fill(f.read())
    faults = []
    rows = 0
    for page in HTML(string=html).render().pages:
        for row in walk(page._page_box):
            if not isinstance(row, boxes.TableRowBox):
                continue
            rows += 1
            top, bottom = row.position_y, row.position_y + row.height
            for text in walk(row):
                if not isinstance(text, boxes.TextBox) or not text.text.strip():
                    continue
                glyph_top = text.position_y + text.margin_top
                glyph_bottom = glyph_top + text.height
                if glyph_top < top - 0.01 or glyph_bottom > bottom + 0.01:
                    faults.append('%r: glyphs %.1f..%.1f, row %.1f..%.1f' %
                                  (text.text, glyph_top, glyph_bottom, top, bottom))
    if rows < 20:
        faults.append('only %d table rows were laid out' % rows)
    return faults


def printed_faults(path):
    with open(path, encoding='utf-8-sig') as f:
        html = f.read()
    faults = []
    sheets = HTML(string=html).render().pages
    footers = len(re.findall(r'<p class *= *"?pages"?>', html))
    for number, sheet in enumerate(sheets, 1):
        page = sheet._page_box
        left, right = page.content_box_x(), page.content_box_x() + page.width
        for table in walk(page):
            if isinstance(table, boxes.TableBox):
                x = table.position_x + table.margin_left
                if x < left - 0.01 or x + table.border_width() > right + 0.01:
                    faults.append('sheet %d: a table %.1f..%.1f wide on a page %.1f..%.1f' %
                                  (number, x, x + table.border_width(), left, right))
    if footers and len(sheets) != footers:
        faults.append('%d report pages print on %d sheets' % (footers, len(sheets)))
    return faults


def main(args):
    failed = False
    printed = args[:1] == ['--printed']
    paths = args[1:] if printed else args
    for path in paths:
        if printed:
            faults = printed_faults(path)
            for fault in faults[:10]:
                print('%s: %s' % (path, fault))
            if faults:
                failed = True
            else:
                print('%s: every table on its page, every report page on one sheet' % path)
            continue
        faults = overlaps(path)
        for fault in faults[:10]:
            print('%s: %s' % (path, fault))
        if faults:
            print('%s: %d text boxes reach out of their rows' % (path, len(faults)))
            failed = True
        else:
            print('%s: every row holds its glyphs' % path)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
