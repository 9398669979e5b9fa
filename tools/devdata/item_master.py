#!/usr/bin/env python3
"""Generates devdata/master/Item.json, the reply of Game/Version/GetMastItemInfo.php.

The demo game's items. Id ranges:
  1xxxxx  usable items (Others) and bonus tickets
  2xxxxx  feeds: 2 C Q NNN with C the feed kind (eFeedCategory) and Q its quality
  3xxxxx  manures: 300001.. normal, 310001.. from active-skill feeds, 320001.. from passive-skill feeds
  4xxxxx  evolution materials, 400001-400050 (the monster masters name them)
  5xxxxx  special items (outside the item table); 599999 is the status feed that resets status
          effects; 9900000-9900002 are the special items that raise player limits
Skill feeds teach active skills 151-170 and passive skills 1-20: the two id ranges must not
overlap, since a feed effect names its skill by id alone. Battle items use active skills 191-197.

Deterministic: same output on every run. Python 3 standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

# eItemCategory
FEED, OTHERS, MANURE, EVOLUTION, BONUS_TICKET = 1, 2, 6, 9, 10
# eFeedCategory
VEGETABLE, FRUIT, MUSHROOM, ACTIVE_SKILL, PASSIVE_SKILL, STATUS, PERSONALITY, STAR_FRUIT = range(8)
# eFeedEffectType
FX_BUDDY_EXP, FX_SKILL, FX_STATUS, FX_PERSONALITY = range(4)
# eBuddyExpFeedQuality
AVERAGE, EXTRA, STAR = range(3)
# eOthersItemEffectType
HP_HEAL, AP_HEAL, BUFF_ERASE = range(3)

OBLIVION_ITEM_ID = 599999

items = []
feeds = []
feed_effects = []
feed_status = []
others = []
others_effects = []
manures = []
manure_ranks = []
specials = []
bonus_tickets = []


def add_item(item_id, category, name, max_num, sell_price, description, level_text, place_text):
    items.append({
        "itemID": item_id,
        "category": category,
        "name": name,
        "maxNum": max_num,
        "sellPrice": sell_price,
        "itemIconFileName": "item_%d" % item_id,
        "description": description,
        "gameLevelText": level_text,
        "getPlaceText": place_text,
    })


def add_feed(item_id, sub_category, harvest_time, farm_rank, feed_rank):
    feeds.append({
        "itemID": item_id,
        "modelName": "feed_%d" % item_id,
        "subCategory": sub_category,
        "harvestTime": float(harvest_time),
        "farmRank": farm_rank,
        "feedRank": feed_rank,
    })


def add_feed_effect(item_id, effect_type, p1=0, p2=0, p3=0, p4=0):
    feed_effects.append({
        "feedEffectID": len(feed_effects) + 1,
        "itemID": item_id,
        "effectType": effect_type,
        "effectParam_1": p1,
        "effectParam_2": p2,
        "effectParam_3": p3,
        "effectParam_4": p4,
    })


# --- Plain feeds: vegetables, fruit, mushrooms --------------------------------------------------
# (name, harvest minutes, farm rank, sell price) per variety; the first three also come as an
# extra-quality feed of the next feed rank.
PLAIN_FEEDS = {
    VEGETABLE: ("野菜", 1, [
        ("あかねニンジン", 30, 1, 15), ("まるまるカブ", 30, 1, 18), ("しずくレタス", 45, 1, 20),
        ("ほくほくイモ", 60, 2, 25), ("つむじキャベツ", 60, 2, 28), ("ひだまりカボチャ", 90, 3, 40),
        ("ゆきしろダイコン", 90, 3, 42), ("ほのおトウガラシ", 120, 4, 60),
    ]),
    FRUIT: ("果物", 101, [
        ("こもれびリンゴ", 40, 1, 18), ("あさつゆブドウ", 40, 1, 20), ("まどろみモモ", 60, 2, 26),
        ("かざぐるまミカン", 60, 2, 26), ("ほしふるナシ", 90, 3, 38), ("よいやみベリー", 90, 3, 40),
        ("たいようメロン", 150, 4, 70), ("にじいろマンゴー", 180, 5, 90),
    ]),
    MUSHROOM: ("きのこ", 201, [
        ("ころころシイタケ", 30, 1, 16), ("もりかげマイタケ", 45, 1, 20), ("ふわふわエノキ", 45, 2, 22),
        ("こけむしシメジ", 60, 2, 26), ("あまつゆマツタケ", 120, 3, 55), ("ひかりゴケタケ", 120, 4, 58),
        ("おおぞらキクラゲ", 150, 4, 66), ("まぼろしトリュフ", 240, 5, 120),
    ]),
}

for category, (kind_text, first_variety, varieties) in PLAIN_FEEDS.items():
    for n, (name, minutes, farm_rank, price) in enumerate(varieties):
        variety = first_variety + n
        item_id = 200000 + category * 10000 + n + 1
        add_item(item_id, FEED, name, 999, price,
                 "モンスターが喜ぶ%sのおやつ。なかよし度が上がる。" % kind_text,
                 "畑ランク%dから育てられる" % farm_rank, "畑で収穫・クエストで拾う")
        add_feed(item_id, category, minutes, farm_rank, 0)
        add_feed_effect(item_id, FX_BUDDY_EXP, variety, AVERAGE)
    for n, (name, minutes, farm_rank, price) in enumerate(varieties[:3]):
        variety = first_variety + n
        item_id = 200000 + category * 10000 + 1000 + n + 1
        add_item(item_id, FEED, "とくせん" + name, 999, price * 3,
                 "よく育った特選の%s。なかよし度が大きく上がる。" % kind_text,
                 "畑ランク%dから育てられる" % (farm_rank + 2), "畑でまれに収穫")
        add_feed(item_id, category, minutes * 2, farm_rank + 2, 1)
        add_feed_effect(item_id, FX_BUDDY_EXP, variety, EXTRA)

# --- Star fruit --------------------------------------------------------------------------------
STAR_FRUITS = [("ほしのみ・あお", 300, 901), ("ほしのみ・あか", 300, 902), ("ほしのみ・きん", 500, 903)]
for n, (name, price, variety) in enumerate(STAR_FRUITS):
    item_id = 270001 + n
    add_item(item_id, FEED, name, 99, price, "夜空のかけらが実になったという果実。どのモンスターも大好物。",
             "畑ランク5から育てられる", "イベントの報酬・畑でごくまれに収穫")
    add_feed(item_id, STAR_FRUIT, 480, 5, 0)
    add_feed_effect(item_id, FX_BUDDY_EXP, variety, STAR)

# --- Skill feeds and the manures made from them --------------------------------------------------
# Each feed is named after the skill it teaches (the monster set's skills 151-170 and 1-20).
ACTIVE_SKILL_FEEDS = [n + "のタネ" for n in [
    "火花はじき", "水しぶき", "風の刃", "落石", "稲光", "氷の礫", "光の矢", "闇の牙", "蔦の鞭", "鋼の爪",
    "大火炎", "大渦", "竜巻", "地鳴り", "雷鳴", "吹雪", "聖なる祈り", "惑わしの霧", "癒しの風", "力溜め",
]]
PASSIVE_SKILL_FEEDS = [n + "の実" for n in [
    "堅牢", "俊敏", "聡明", "根性", "怪力", "炎の守り", "水の守り", "風の守り", "大地の守り", "光の守り",
    "再生の力", "不屈", "先制の心得", "経験の知恵", "持久の心得", "集中", "守護", "応援", "会心", "共鳴",
]]
ACTIVE_SKILL_IDS = list(range(151, 171))
PASSIVE_SKILL_IDS = list(range(1, 21))


def add_skill_feeds(names, skill_ids, category, first_feed_id, first_manure_id, kind_text):
    for n, (name, skill_id) in enumerate(zip(names, skill_ids)):
        feed_id = first_feed_id + n
        rank = 2 + n % 4
        add_item(feed_id, FEED, name, 999, 100 + 50 * (n % 5),
                 "食べさせると%sをおぼえる。おぼえていれば技のレベルが上がる。" % kind_text,
                 "畑ランク%dから育てられる" % rank, "畑で収穫・ショップ")
        add_feed(feed_id, category, 180 + 60 * (n % 3), rank, 0)
        add_feed_effect(feed_id, FX_SKILL, skill_id)
        manure_id = first_manure_id + n
        add_item(manure_id, MANURE, name.replace("のタネ", "").replace("の実", "") + "のひりょう", 999, 30,
                 "%sから作ったひりょう。畑にまくとその技の熟練度がたまる。" % name,
                 "スキルひりょう", "モンスターのおやつから作る")
        manures.append({"itemID": manure_id, "skillID": feed_id, "num": 10})


add_skill_feeds(ACTIVE_SKILL_FEEDS, ACTIVE_SKILL_IDS, ACTIVE_SKILL, 230001, 310001, "たたかいの技")
add_skill_feeds(PASSIVE_SKILL_FEEDS, PASSIVE_SKILL_IDS, PASSIVE_SKILL, 240001, 320001, "とくせい")

# --- Status feeds ------------------------------------------------------------------------------
# Status codes of a Status effect: 1 HP, 2 AP, 3 Atk, 4 Def, 5 Spd, 6 Wis, 7 Gut; 8 resets all.
STATUSES = [("HP", "たいりょく"), ("AP", "わざパワー"), ("こうげき", "こうげき"), ("ぼうぎょ", "ぼうぎょ"),
            ("すばやさ", "すばやさ"), ("かしこさ", "かしこさ"), ("こんじょう", "こんじょう")]
for n, (short, long_name) in enumerate(STATUSES):
    code = n + 1
    for size, (prefix, percent, price) in enumerate([("", 2, 80), ("ビッグ", 5, 240)]):
        item_id = 250001 + n * 2 + size
        add_item(item_id, FEED, "%s%sナッツ" % (prefix, short), 999, price,
                 "食べさせると%sが%d%%上がる。" % (long_name, percent),
                 "畑ランク%dから育てられる" % (3 + size), "畑で収穫・アリーナの報酬")
        add_feed(item_id, STATUS, 240 * (size + 1), 3 + size, size)
        add_feed_effect(item_id, FX_STATUS, code, percent)
        feed_status.append({"itemID": item_id, "textID": len(feed_status) + 1,
                            "statusText": "%s +%d%%" % (long_name, percent)})
# A mixed one: raises attack and lowers everything else a little.
add_item(250015, FEED, "あばれナッツ", 999, 300, "こうげきが大きく上がるが、ほかの力は少し下がる。",
         "畑ランク4から育てられる", "クエストで拾う")
add_feed(250015, STATUS, 480, 4, 1)
add_feed_effect(250015, FX_STATUS, 3, 6, -3, -1)
feed_status.append({"itemID": 250015, "textID": len(feed_status) + 1, "statusText": "こうげき +6% ほか -1%"})
add_item(OBLIVION_ITEM_ID, FEED, "わすれナッツ", 99, 500,
         "ナッツで上げた力をすべて元にもどす。食べた数も0にもどり、また食べられるようになる。",
         "畑では育てられない", "ショップ")
add_feed(OBLIVION_ITEM_ID, STATUS, 0, 0, 0)
add_feed_effect(OBLIVION_ITEM_ID, FX_STATUS, 8, 0)
feed_status.append({"itemID": OBLIVION_ITEM_ID, "textID": len(feed_status) + 1, "statusText": "ナッツの効果をリセット"})

# --- Personality feeds ------------------------------------------------------------------------
PERSONALITIES = ["のんびり", "せっかち", "いじっぱり", "おくびょう", "ようき", "れいせい", "やんちゃ", "まじめ"]
for n, personality in enumerate(PERSONALITIES):
    item_id = 260001 + n
    add_item(item_id, FEED, "%sハーブ" % personality, 99, 200,
             "食べさせるとせいかくが「%s」に変わる。" % personality,
             "畑ランク4から育てられる", "畑で収穫・イベントの報酬")
    add_feed(item_id, PERSONALITY, 360, 4, 0)
    add_feed_effect(item_id, FX_PERSONALITY, n + 1)

# --- Normal manures and manure ranks -----------------------------------------------------------
NORMAL_MANURES = [("ふつうのひりょう", 10, 10), ("よくきくひりょう", 30, 30), ("すごくきくひりょう", 100, 90)]
for n, (name, num, price) in enumerate(NORMAL_MANURES):
    item_id = 300001 + n
    add_item(item_id, MANURE, name, 999, price, "畑にまくと畑の経験値が%dたまる。" % num,
             "ふつうのひりょう", "おやつをあげたモンスターから・ショップ")
    manures.append({"itemID": item_id, "skillID": 0, "num": num})
manures.sort(key=lambda m: m["itemID"])
for rank in range(1, 11):
    manure_ranks.append({"manureRank": rank, "manureExp": 50 * rank * (rank - 1)})

# --- Usable items -----------------------------------------------------------------------------
# (id, name, description, portableNum, activeSkillID, price, [(effect, p1, p2)])
USABLE_ITEMS = [
    (100001, "きずぐすり", "モンスター1体のHPを30%回復する。", 5, 191, 10, [(HP_HEAL, 30, 0)]),
    (100002, "よくきくきずぐすり", "モンスター1体のHPを60%回復する。", 5, 192, 30, [(HP_HEAL, 60, 0)]),
    (100003, "まんたんぐすり", "モンスター1体のHPをすべて回復する。", 3, 193, 80, [(HP_HEAL, 100, 0)]),
    (100004, "わざドリンク", "モンスター1体のAPを20回復する。", 5, 194, 20, [(AP_HEAL, 20, 0)]),
    (100005, "わざドリンクDX", "モンスター1体のAPを50回復する。", 3, 195, 60, [(AP_HEAL, 50, 0)]),
    (100006, "きよめのこな", "モンスター1体にかかった能力変化を消す。", 3, 196, 40, [(BUFF_ERASE, 0, 0)]),
    (100007, "ばんのうやく", "HPを50%、APを30回復し、能力変化も消す。", 2, 197, 150,
     [(HP_HEAL, 50, 0), (AP_HEAL, 30, 0), (BUFF_ERASE, 0, 0)]),
    (100008, "やえいテント", "クエスト中に使うと、パーティ全員のHPをすべて回復する。戦闘では使えない。", 1, 0, 100,
     [(HP_HEAL, 100, 1)]),
    (100009, "ふしぎなおまもり", "どこで作られたのかわからない古いおまもり。集めている人がいるらしい。", 0, 0, 500, []),
]
for item_id, name, description, portable, skill_id, price, effects in USABLE_ITEMS:
    place = "ショップ・クエストで拾う" if portable else "クエストで拾う"
    add_item(item_id, OTHERS, name, 99, price, description, "どうぐ", place)
    others.append({"itemID": item_id, "portableNum": portable, "activeSkillID": skill_id})
    for effect_type, p1, p2 in effects:
        others_effects.append({
            "othersItemEffectID": len(others_effects) + 1,
            "itemID": item_id,
            "effectType": effect_type,
            "effectParam_1": p1,
            "effectParam_2": p2,
            "effectParam_3": 0,
            "effectParam_4": 0,
        })

# --- Bonus tickets ----------------------------------------------------------------------------
# eBonusTicketEffectType in member order.
TICKETS = ["ランク経験値", "なかよし度", "モンスター経験値", "畑の収穫量", "ひりょうの量", "レイドボスのポイント",
           "アリーナのポイント"]
for n, what in enumerate(TICKETS):
    for size, (prefix, rate, hours) in enumerate([("", 1.5, 1), ("ごうか", 2.0, 3)]):
        item_id = 110001 + n * 2 + size
        add_item(item_id, BONUS_TICKET, "%s%sアップ券" % (prefix, what), 99, 0,
                 "使うと%d時間、%sが%s倍になる。" % (hours, what, ("%g" % rate)),
                 "ボーナスチケット", "ログインボーナス・ミッションの報酬")
        bonus_tickets.append({"itemID": item_id, "effectType": n, "bonusRate": rate, "durationHour": hours})

# --- Evolution materials ----------------------------------------------------------------------
ELEMENTS = ["ほのお", "みず", "かぜ", "だいち", "いかずち", "こおり", "ひかり", "やみ", "もり", "はがね"]
GRADES = [("のかけら", 20), ("のいし", 60), ("のけっしょう", 150), ("のほうじゅ", 400), ("のひほう", 1000)]
for e, element in enumerate(ELEMENTS):
    for g, (suffix, price) in enumerate(GRADES):
        item_id = 400001 + e * len(GRADES) + g
        add_item(item_id, EVOLUTION, element + suffix, 999, price,
                 "%sの力がこもった進化の素材。モンスターの進化に使う。" % element,
                 "進化素材（ランク%d）" % (g + 1), "クエストの宝箱・レイドボスの報酬")

# --- Special items (no row in the item table) --------------------------------------------------
SPECIALS = [
    (500001, "イベントメダル", 99999, "イベントで集めるメダル。交換所でアイテムと交換できる。"),
    (500002, "こうかんチケット", 9999, "交換所で特別なアイテムと交換できるチケット。"),
    (500003, "アリーナコイン", 99999, "アリーナの報酬でもらえるコイン。"),
    (9900000, "モンスターボックス拡張", 9999, "モンスターを持てる数が増える。"),
    (9900001, "フレンド枠拡張", 9999, "フレンドの上限が増える。"),
    (9900002, "パーティコスト拡張", 9999, "パーティコストの上限が増える。"),
]
for item_id, name, max_num, description in SPECIALS:
    specials.append({"itemID": item_id, "name": name, "maxNum": max_num, "description": description,
                     "itemIconFileName": "spitem_%d" % item_id})

for table in (items, feeds, others):
    table.sort(key=lambda r: r["itemID"])

genlib.write_master_set(genlib.out_path("devdata", "master", "Item.json"), [
    ("feedEffectMasterInfoList", feed_effects),
    ("feedMasterInfoList", feeds),
    ("feedStatusMasterInfoList", feed_status),
    ("itemMasterInfoList", items),
    ("manureMasterInfoList", manures),
    ("manureRankMasterInfoList", manure_ranks),
    ("othersItemEffectMasterInfoList", others_effects),
    ("othersItemMasterInfoList", others),
    ("specialItemMasterInfoList", specials),
    ("bonusTicketMasterInfoList", bonus_tickets),
])
