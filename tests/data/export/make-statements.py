#!/usr/bin/env python3
"""Writes the varied statements of this folder. Each .json file beside a .csv is
the export of that statement by marrowick-dump as it was when the statement was
made, kept as it is so that a change to the reader or the export that alters a
single byte of the output shows. generated-500.csv is written by
"write_bench_statement generated-500.csv 500 500"."""

import random
random.seed(7)
out = []
def line(*fields): out.append(",".join(fields))
line("種別","項目","内容","備考","期間")
line("01","ご利用明細"," 03-0142-7788 ","住宅用","2003/04/01～2003/04/30")
line("02","ご請求金額（税抜）",'"12,345"')
line("10","電話サービス","1234","12:34:56","5678")
line("20","ダイヤルアップ接続サービス","2","1:02:03","220")
texts = ["東京", "ﾄｳｷｮｳ", '"引用 ""内"" の文字"', '"東京\\本社 \t""代表""\r\n内線"', "a\\b", "/slash/", "\x01\x1f\x7f",
         "", "   ", "  前後の空白  ", '"カンマ,入り"', "①②Ⅰ№", "～〜", "x" * 200, '"ab"cd', "表ソ能", "\t"]
for i in range(120):
    t = random.choice(texts)
    line("12", random.choice(["03-0142-7788", " 03-0142-7788", "0120-000-000"]),
         random.choice(["2003/04/%02d" % (i % 28 + 1), "2003/4/%d" % (i % 28 + 1), " 2003/04/01"]),
         random.choice(["%02d:%02d:%02d" % (i % 24, i % 60, (7 * i) % 60), "9:05", "23:59:59 "]),
         random.choice(["06-0318-2290", '"03-1234-5678"', ""]),
         t, random.choice(["3:07", "20:03", " 0:10 ", "1:02:03"]),
         random.choice(["10", '"1,200"', " 40 ", "32767", "-5", "2.5", "3.5"]),
         random.choice(texts))
    if i % 17 == 0:
        line("22", random.choice(["mrw0142a", '"id,with,commas"', "ｱｲﾃﾞｨ"]), "2003/04/05", "21:05:28",
             "2003/04/05", "22:09:07", "63:39", random.choice(["220", "0", '"1,000"']))
    if i % 40 == 0:
        line("11", "電話番号", "番号", "項目だけの行")
text = "\r\n".join(out) + "\r\n"
open("varied.csv", "wb").write(text.encode("cp932"))
# The same rows saved as UTF-8 by an editor, with characters code page 932 cannot hold.
utf8 = text.replace("東京", "東京🗼").replace("表ソ能", "表ソ能é")
open("varied-utf8.csv", "wb").write(b"\xef\xbb\xbf" + utf8.encode("utf-8"))
# A load that stops: a charge that does not fit, after some rows.
bad = out[:40] + ["12,03-0142-7788,2003/04/01,09:00:00,06-0318-2290,大阪,1:00,40000,県外"] + out[40:60]
open("stops-at-a-charge.csv", "wb").write(("\r\n".join(bad) + "\r\n").encode("cp932"))
