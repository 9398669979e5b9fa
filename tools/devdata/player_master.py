#!/usr/bin/env python3
"""Generates devdata/master/Player.json, the reply of Game/Version/GetMastPlayerInfo.php: the
avatar parts and colours of character making and the rank table of ranks 1 to 100.

A new player record wears the parts 17 (upper) and 19 (lower) and the colours 1, so those stand
for a male character's first garments and every colour table starts at 1. Each rank row also
carries "maxBP", the BP ceiling the devserver gives on reaching the rank; the client's rank record
has no such field and skips it. Deterministic; standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

MALE, FEMALE = 0, 1
UPPER, LOWER, ONE_PIECE, HEAD = 0, 1, 2, 3

# Blocks of avatar parts: (first id, gender, part type, names by dataID from 0).
PART_BLOCKS = [
    (1, MALE, HEAD, ["ショート", "ツーブロック", "ぼうず", "オールバック", "くせっ毛", "ウルフ", "マッシュ", "ロング"]),
    (9, FEMALE, HEAD, ["ボブ", "ロング", "ポニーテール", "ツインテール", "おだんご", "ショート", "みつあみ", "ゆるふわ"]),
    (17, MALE, UPPER, ["たびびとのシャツ", "チュニック"]),
    (19, MALE, LOWER, ["たびびとのズボン", "ハーフパンツ"]),
    (21, MALE, UPPER, ["レザージャケット", "パーカー", "ベスト", "セーター"], 2),
    (25, MALE, LOWER, ["ジーンズ", "カーゴパンツ", "ニッカボッカ", "チノパン"], 2),
    (29, MALE, ONE_PIECE, ["つなぎ", "まどうしのローブ"]),
    (31, FEMALE, UPPER, ["たびびとのブラウス", "チュニック", "カーディガン", "パーカー", "ベスト", "セーラー"]),
    (37, FEMALE, LOWER, ["たびびとのスカート", "キュロット", "ショートパンツ", "ロングスカート", "ジーンズ", "プリーツスカート"]),
    (43, FEMALE, ONE_PIECE, ["たびびとのワンピース", "エプロンドレス", "まどうしのローブ", "サマードレス"]),
]


def avatar_parts():
    parts = []
    for block in PART_BLOCKS:
        first, gender, part_type, names = block[:4]
        first_data = block[4] if len(block) > 4 else 0
        for n, name in enumerate(names):
            parts.append({"avatarPartID": first + n, "partType": part_type, "gender": gender,
                          "name": name, "dataID": first_data + n})
    return parts


def colours(key, table):
    return [{key: n + 1, "name": name, "colorR": r, "colorG": g, "colorB": b, "colorA": 255}
            for n, (name, r, g, b) in enumerate(table)]


HAIR = [("くろ", 34, 30, 28), ("ちゃいろ", 110, 72, 40), ("きんいろ", 232, 196, 96), ("あか", 178, 52, 40),
        ("あお", 52, 88, 170), ("みどり", 60, 130, 70), ("ぎんいろ", 200, 204, 210), ("むらさき", 120, 70, 150)]
SKIN = [("ふつう", 246, 214, 188), ("いろじろ", 252, 232, 216), ("こむぎいろ", 222, 176, 132),
        ("かっしょく", 160, 112, 78), ("ひやけ", 196, 140, 100)]
EYE = [("くろ", 40, 34, 30), ("ちゃいろ", 120, 80, 50), ("あお", 60, 110, 200), ("みどり", 70, 150, 90),
       ("あか", 190, 50, 50), ("きんいろ", 220, 180, 60)]


def ranks():
    rows = []
    exp = 0
    for rank in range(1, 101):
        rows.append({"rank": rank, "rankExp": exp, "maxPartyCost": 100 + 5 * (rank - 1),
                     "maxFriendNum": 20 + (rank - 1) // 4, "maxBP": 100 + (rank - 1) // 2})
        # Experience to the next rank grows with the rank: 20 from rank 1, 3,400 from rank 99.
        exp += 20 + 10 * (rank - 1) + (rank - 1) * (rank - 1) // 40 * 10
    return rows


genlib.write_master_set(genlib.out_path("devdata", "master", "Player.json"), [
    ("playerAvatarEyeColorMasterInfoList", colours("eyeColorID", EYE)),
    ("playerAvatarHairColorMasterInfoList", colours("hairColorID", HAIR)),
    ("playerAvatarPartMasterInfoList", avatar_parts()),
    ("playerAvatarSkinColorMasterInfoList", colours("skinColorID", SKIN)),
    ("playerRankMasterInfoList", ranks()),
])
