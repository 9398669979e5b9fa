#!/usr/bin/env python3
"""Generates devdata/master/Monster.json, the reply of Game/Version/GetMastMonsterInfo.php.

The demo game's monsters, skills, buffs and the tables the monster rules read. Same output on
every run; Python 3 standard library only. Run it from anywhere:

    python3 tools/devdata/monster_master.py

Id ranges (other master sets name some of these ids, so keep them stable):
  monsters           1-168. 30, 37, 59 and 154 are the starting monsters of a new player (Normal
                     child forms of Wolf, Bird, Horse and DemiHuman); the others are numbered in
                     category order.
  active skills      101-115 plain attacks, one per technique
                     151-170 the skills that skill feeds teach (item masters, 230001-230020)
                     191-197 the skills of battle items (item masters, 100001-100007)
                     201-290 element attacks: 201 + (element - 1) * 15 + technique
                     301-328 attacks on every enemy: 301 + element * 4 + kind
                     401-438 support, healing, hindering and special attacks
  active effects     skill id * 10 + n (n from 1)
  passive skills     1-20 the skills that skill feeds teach (item masters, 240001-240020)
                     21-49 the others
  passive effects    skill id * 10 + n (n from 1)
  personalities      1-8 the personalities that personality feeds set (item masters,
                     260001-260008, in that order), 9-12 more, 13-15 the temporary ones that
                     some personalities change into
  evolution          paths 1.. in monster order, materials 1.. in path order
  evolution items    400001-400050: the item masters' evolution materials, 400001 + e * 5 + g with
                     e the kind (0 fire, 1 water, 2 wind, 3 earth, 4 thunder, 5 ice, 6 light,
                     7 dark, 8 forest, 9 steel) and g the grade 0-4. A step from rarity r takes
                     the new form's kind of grade r, from Rare up also grade r - 1, and a step that
                     changes element also the old kind of grade r. Void monsters use steel.
  voices (SE ids)    100-899 of the SE range 1-999: 100 + 100 * monster category + 50 * generation
                     + a voice offset (0-10; +15 and +30 for the female and giant humanoid models)
  move costs         1-7, one per way of moving; terrain index 0-17 = moveCost01-moveCost18
  views              description views 1-18, evolution views 101-118, one per model kind
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

# --- Enumerations --------------------------------------------------------------------------------

VOID, FIRE, WATER, AIR, EARTH, DARK, LIGHT = range(7)
ELEMENTS = [VOID, FIRE, WATER, AIR, EARTH, DARK, LIGHT]
WOLF, BIRD, HORSE, BUFFALO, SERPENT, DRAGON, CAT, DEMIHUMAN = range(8)
CATEGORIES = list(range(8))
NORMAL, RARE, SRARE, LEGENDARY, SLEGENDARY, ULEGENDARY = range(6)
(FANG, CLAW, HORN, KICK, TAIL, TACKLE, SQUEEZE, BREATH, GAZE, FLAP, ROAR, TAOIST, WESTERN, MACHINE,
 OTHER) = range(15)
# eMonsterModelCategory and its labels in model names.
M_WOLF, M_BIRD, M_HORSE, M_BUFFALO, M_SERPENT, M_DRAGON, M_MALE, M_FEMALE, M_GIANT = range(9)
MODEL_LABELS = ["wo", "bd", "hr", "bf", "dr", "wv", "hm", "hf", "hb"]
ADULT, CHILD = 0, 1
GENERATION_LABELS = ["ad", "ch"]
# eMonsterLimitOverIncentiveType
CD, AAS, APS, AAK, APK, SU = range(6)
# eObjectType
OBJ_GM, OBJ_RING = 2, 4
# eActiveSkillMotionType, eActiveSkillActionType, eActiveSkillRangeType
MOT_COMMON, MOT_LONG, MOT_SHORT = range(3)
ACT_ATTACK, ACT_SUPPORT, ACT_HEAL = range(3)
RANGE_SHORT, RANGE_LONG, RANGE_ALL = range(3)
# eActiveSkillGrowthType
G_POWER, G_ACCURACY, G_CRITICAL, G_HP_HEAL, G_ABSORB, G_AP_HEAL, G_SPEED, G_DEBUFF, G_RANDOM = range(9)
ADDITION, MULTIPLICATION = 0, 1
# eActiveSkillEffectType
E_DAMAGE, E_HP_DEPEND, E_HP_HEAL, E_AP_HEAL, E_ABSORB, E_BUFF, E_ERASE, E_RANDOM = range(8)
# eActiveSkillTarget
T_ENEMY, T_ALL_ENEMY, T_RANDOM_ENEMY, T_SELF, T_MEMBER, T_ALL_MEMBER, T_RANDOM_MEMBER, T_ALL = range(8)
# eActiveSkillEffectParamStatus
S_ATK, S_DEF, S_SPD, S_WIS, S_GUT, S_NONE = range(6)
# eBuffType
(HP_MAX_UP, AP_MAX_UP, ATK_UP, DEF_UP, SPD_UP, WIS_UP, GUT_UP, HP_MAX_DOWN, AP_MAX_DOWN, ATK_DOWN,
 DEF_DOWN, SPD_DOWN, WIS_DOWN, GUT_DOWN, REGEN, POISON, BLEEDING, SLEEP, PARALYZE, BLIND, SEAL,
 RECOVERY_CURSE, REVERSE_GRACE, AP_COST_DIVIDE, AP_COST_REDUCE, TARGET_EXPAND, TARGET_FOCUS, CHASE,
 DECOY, PERFECT_DODGE, COUNTER_ATTACK, BARRIER, BUFF_REJECTION, DEBUFF_REJECTION, DEAD, BUFF_ALL,
 BUFF_GOOD_ALL, BUFF_BAD_ALL) = range(38)
BAD, GOOD = 0, 1
# eBattleEffect (the ones used here)
FX_NONE, FX_CLAW, FX_FANG, FX_SLASH, FX_THRUST, FX_PUNCH, FX_PUFF = range(7)
FX_HIT = {VOID: 8, FIRE: 9, WATER: 10, AIR: 11, EARTH: 12, DARK: 13, LIGHT: 14}
FX_HEAL, FX_BARRIER, FX_GOOD, FX_BAD, FX_SHOUT = 16, 19, 21, 22, 23
FX_BALL = {FIRE: 24, AIR: 30, WATER: 36, EARTH: 42, LIGHT: 48, DARK: 54, VOID: 24}
FX_BREATH = {FIRE: 27, AIR: 33, WATER: 39, EARTH: 45, LIGHT: 51, DARK: 57, VOID: 33}
# ePassiveSkillTargetType, ePassiveSkillSituationType
P_SELF, P_ALL_MEMBER = 0, 1
BATTLE_START, MONSTER_ACTION, BATTLE_WIN, QUEST, COMPOSITION = range(5)
# Conditions of MonsterAction
C_NONE, C_ORDER, C_HP_RATE, C_AP_RATE, C_TARGET_HP, C_BUFF, C_TARGET_BUFF, C_TARGET_CATEGORY = range(8)
# Effect types by situation
TAKE_INITIATIVE, LOSE_INITIATIVE = 0, 1
(DAMAGE_BONUS, CRITICAL_BONUS, ACCURACY_BONUS, HEAL_BONUS, BUFF_ACCURACY_BONUS, BUFF_TURN_ADD,
 COUNTER_BONUS, ELEMENT_BONUS, ACCURACY_DAMAGE_BONUS, SKILL_NUM_BONUS, SKILL_NUM_INVERSE_BONUS,
 SAME_SKILL_BONUS, BUFF_TURN_MULTIPLY) = range(13)
HEAL_HP_AP, EXP_BONUS = 0, 1
ENCOUNTER_RATE, ENVIRONMENT = 0, 1
LIMIT_OVER = 0
# eMonsterActionPassiveSkillRoleType
USER, TARGET, ANY_ROLE = 0, 1, 2
# eMonsterFeedPreference, eFeedCategory, eBuddyExpFeedQuality
HATE, DISLIKE, NEUTRAL, LIKE, FAVORITE = range(5)
VEGETABLE, FRUIT, MUSHROOM, F_ACTIVE, F_PASSIVE, F_STATUS, F_PERSONALITY, STAR_FRUIT = range(8)
AVERAGE, EXTRA, STAR = range(3)
# eMonsterSkillSelectAI, eMonsterAttackTargetSelectAI, eMonsterHealTargetSelectAI,
# eMonsterSupportTargetSelectAI, eMonsterPersonalityChangeCondition
AI_ANY, AI_STRENGTH, AI_AP12, AI_AP25, AI_AP33, AI_AP50, AI_AP100 = range(7)
TGT_LOWEST_HP, TGT_HIGHEST_ATK, TGT_MAX_DAMAGE, TGT_HEALER, TGT_RANDOM = range(5)
HEAL_MEMBER25, HEAL_MEMBER50, HEAL_OWN25, HEAL_OWN50 = range(4)
(SUP_ATK, SUP_DEF, SUP_SPD, SUP_WIS, SUP_GUT, SUP_HP, SUP_TOTAL, SUP_SELF, SUP_RANDOM,
 SUP_LOWEST) = range(10)
CHANGE_NONE, CHANGE_HP, CHANGE_AP, CHANGE_TURN, CHANGE_MEMBERS = -1, 0, 1, 2, 3
# MonsterCharaModel motion states and the sub-states voiced here.
IDLE, MOVE, DAMAGE, APPEAR, ATTACK, EAT, TOUCH = range(7)

ELEMENT_WORD = {VOID: "無", FIRE: "火", WATER: "水", AIR: "風", EARTH: "大地", DARK: "闇", LIGHT: "光"}
ELEMENT_PREFIX = {VOID: "虚", FIRE: "焔", WATER: "潮", AIR: "颯", EARTH: "岩", DARK: "冥", LIGHT: "煌"}
CATEGORY_WORD = ["狼", "鳥", "馬", "牛", "蛇", "竜", "猫", "亜人"]
# Evolution material kinds of the item masters for each element.
MATERIAL_KIND = {FIRE: 0, WATER: 1, AIR: 2, EARTH: 3, LIGHT: 6, DARK: 7, VOID: 9}


def evolution_item_id(element, grade):
    return 400001 + MATERIAL_KIND[element] * 5 + grade


# --- Buffs ---------------------------------------------------------------------------------------
# Dead and the group members have no row: no group erasure removes them.
GOOD_BUFFS = {HP_MAX_UP, AP_MAX_UP, ATK_UP, DEF_UP, SPD_UP, WIS_UP, GUT_UP, REGEN, AP_COST_DIVIDE,
              AP_COST_REDUCE, TARGET_EXPAND, CHASE, DECOY, PERFECT_DODGE, COUNTER_ATTACK, BARRIER,
              DEBUFF_REJECTION}
buffs = [{"buffType": b, "buffCategory": GOOD if b in GOOD_BUFFS else BAD} for b in range(DEAD)]

# --- Active skills -------------------------------------------------------------------------------

active_growth = []
for growth_type, effect_type, param, method in [
        (G_POWER, E_DAMAGE, 10, ADDITION), (G_POWER, E_HP_DEPEND, 0, ADDITION),
        (G_ACCURACY, E_DAMAGE, 8, ADDITION), (G_CRITICAL, E_DAMAGE, 9, ADDITION),
        (G_HP_HEAL, E_HP_HEAL, 0, ADDITION), (G_ABSORB, E_ABSORB, 0, ADDITION),
        (G_AP_HEAL, E_AP_HEAL, 0, ADDITION), (G_SPEED, E_DAMAGE, 0, MULTIPLICATION),
        (G_DEBUFF, E_BUFF, 1, ADDITION), (G_DEBUFF, E_ERASE, 1, ADDITION),
        (G_RANDOM, E_RANDOM, 0, ADDITION)]:
    active_growth.append({"growthType": growth_type, "effectType": effect_type, "effectParam": param,
                          "calcMethod": method})

GROWTH_LABEL = {G_POWER: "威力+{}", G_ACCURACY: "命中+{}%", G_CRITICAL: "会心+{}%", G_HP_HEAL: "回復量+{}",
                G_ABSORB: "吸収率+{}%", G_AP_HEAL: "AP回復量+{}", G_SPEED: "速さ+{}%", G_DEBUFF: "成功率+{}%",
                G_RANDOM: "発動率+{}%"}

active_skills = []
active_effects = []


def damage(attack, power, accuracy=95, critical=5, defense=None, attack2=None):
    """Parameters of a Damage effect: attack and defense stats at 100 percent each."""
    p = [S_NONE, 0, S_NONE, 0, S_NONE, 0, S_NONE, 0, accuracy, critical, power, 0]
    p[0], p[1] = attack, 100
    if attack2 is not None:
        p[1], p[2], p[3] = 50, attack2, 50
    p[6], p[7] = (defense if defense is not None else (S_WIS if attack == S_WIS else S_DEF)), 100
    return (E_DAMAGE, p)


def buff(buff_type, accuracy, turn, param0=0, param1=0):
    return (E_BUFF, [buff_type, accuracy, turn, param0, param1, S_NONE, 0, S_NONE, 0, 0, 0, 0])


def heal(effect_type, power, target_rate=0, heal_stat=S_WIS, heal_rate=50):
    return (effect_type, [power, 0, target_rate, 100, heal_stat, heal_rate, 0, 0, 0, 0, 0, 0])


def erase(buff_type, accuracy):
    return (E_ERASE, [buff_type, accuracy, S_NONE, 0, S_NONE, 0, 0, 0, 0, 0, 0, 0])


def twelve(*values):
    return list(values) + [0] * (12 - len(values))


def add_active(skill_id, name, description, element, technique, action, ap_cost, range_type, motion,
               effects, target, growth_type=G_POWER, growth_param=1, spd_rate=100, attack_count=1,
               vfx=(FX_NONE, FX_NONE), hit_vfx=None, transfix=False, manure_weight=10):
    """effects: list of (effectType, params) or (effectType, params, target)."""
    hit = hit_vfx if hit_vfx is not None else (FX_HIT[element], FX_NONE)
    count = 0
    for n, effect in enumerate(effects):
        effect_type, params = effect[0], effect[1]
        effect_target = effect[2] if len(effect) > 2 else target
        assert len(params) == 12, (skill_id, params)
        active_effects.append({
            "activeSkillEffectID": skill_id * 10 + n + 1,
            "activeSkillID": skill_id,
            "hitVFX_1": hit[0] if effect_type in (E_DAMAGE, E_HP_DEPEND) else (
                FX_HEAL if effect_type in (E_HP_HEAL, E_AP_HEAL, E_ABSORB) else FX_GOOD if
                effect_target in (T_SELF, T_MEMBER, T_ALL_MEMBER) else FX_BAD),
            "hitVFX_2": hit[1],
            "effectType": effect_type,
            "targetType": effect_target,
            "effectParamList": params,
        })
        count += sum(1 for g in active_growth if g["growthType"] == growth_type and g["effectType"] == effect_type)
    # One value per growth row that meets an effect, in effect order; several go on their own lines.
    text = "\n".join(GROWTH_LABEL[growth_type].format("{%d}" % i) for i in range(count)) if growth_param else ""
    assert growth_param == 0 or count > 0, ("growth that no row meets", skill_id)
    active_skills.append({
        "activeSkillID": skill_id,
        "name": name,
        "description": description,
        "skillVFX_1": vfx[0],
        "skillVFX_2": vfx[1],
        "motion": motion,
        "apCost": ap_cost,
        "element": element,
        "actionType": action,
        "techniqueType": technique,
        "spdRate": spd_rate,
        "rangeType": range_type,
        "transfix": transfix,
        "attackCount": attack_count,
        "growthType": growth_type,
        "growthParam": growth_param,
        "growthValueTextFormat": text,
        "manureDropWeight": manure_weight,
    })


# (name suffix of element attacks, plain attack, noun, motion, range, attack stat, effect at the user)
TECHNIQUES = {
    FANG: ("{}牙", "噛み砕き", "牙", MOT_SHORT, RANGE_SHORT, S_ATK, FX_FANG),
    CLAW: ("{}爪", "引き裂き", "爪", MOT_SHORT, RANGE_SHORT, S_ATK, FX_CLAW),
    HORN: ("{}角", "角突き", "角", MOT_SHORT, RANGE_SHORT, S_ATK, FX_THRUST),
    KICK: ("{}脚", "蹴り上げ", "蹴り", MOT_SHORT, RANGE_SHORT, S_ATK, FX_PUNCH),
    TAIL: ("{}尾", "尾払い", "尾", MOT_SHORT, RANGE_SHORT, S_ATK, FX_SLASH),
    TACKLE: ("{}突進", "ぶちかまし", "突進", MOT_SHORT, RANGE_SHORT, S_GUT, FX_PUNCH),
    SQUEEZE: ("{}縛り", "締め上げ", "締め付け", MOT_SHORT, RANGE_SHORT, S_ATK, FX_PUFF),
    BREATH: ("{}の息吹", "吐息", "息吹", MOT_LONG, RANGE_LONG, S_WIS, FX_NONE),
    GAZE: ("{}の眼光", "にらみ", "眼光", MOT_LONG, RANGE_LONG, S_WIS, FX_NONE),
    FLAP: ("{}翼", "羽ばたき", "羽ばたき", MOT_LONG, RANGE_LONG, S_ATK, FX_PUFF),
    ROAR: ("{}の咆哮", "雄叫び", "咆哮", MOT_COMMON, RANGE_LONG, S_GUT, FX_SHOUT),
    TAOIST: ("{}仙術", "気弾", "仙術", MOT_LONG, RANGE_LONG, S_WIS, FX_NONE),
    WESTERN: ("{}魔法", "魔弾", "魔法", MOT_LONG, RANGE_LONG, S_WIS, FX_NONE),
    MACHINE: ("{}砲", "射撃", "砲撃", MOT_LONG, RANGE_LONG, S_ATK, FX_NONE),
    OTHER: ("{}礫", "投げつけ", "つぶて", MOT_COMMON, RANGE_LONG, S_ATK, FX_NONE),
}


def technique_hit(technique, element):
    if technique in (BREATH, ROAR):
        return (FX_BREATH[element], FX_HIT[element])
    if technique in (TAOIST, WESTERN, GAZE, MACHINE):
        return (FX_BALL[element], FX_HIT[element])
    return (FX_HIT[element], TECHNIQUES[technique][6] if TECHNIQUES[technique][6] != FX_SHOUT else FX_NONE)


def plain_attack_id(technique):
    return 101 + technique


def element_attack_id(element, technique):
    return 201 + (element - 1) * 15 + technique


AOE_KINDS = [BREATH, ROAR, FLAP, WESTERN]
AOE_NAMES = {BREATH: "{}・大息吹", ROAR: "{}・大咆哮", FLAP: "{}・大旋翼", WESTERN: "{}・大魔法"}


def aoe_attack_id(element, technique):
    return 301 + element * 4 + AOE_KINDS.index(technique)


for technique, (suffix, plain, noun, motion, range_type, stat, vfx) in TECHNIQUES.items():
    add_active(plain_attack_id(technique), plain, "%sで敵1体を攻撃する。" % noun, VOID, technique, ACT_ATTACK, 4,
               range_type, motion, [damage(stat, 25)], T_ENEMY, vfx=(vfx if vfx == FX_SHOUT else FX_NONE, FX_NONE),
               hit_vfx=technique_hit(technique, VOID), manure_weight=20)

# Skills taught by skill feeds: (name, element, technique, action, ap, effects, target, growth, description)
FEED_SKILLS = [
    ("火花はじき", FIRE, OTHER, ACT_ATTACK, 5, [damage(S_WIS, 28)], T_ENEMY, G_POWER, "火花を飛ばして敵1体を攻撃する。"),
    ("水しぶき", WATER, OTHER, ACT_ATTACK, 5, [damage(S_WIS, 28)], T_ENEMY, G_POWER, "勢いよく水を浴びせて敵1体を攻撃する。"),
    ("風の刃", AIR, OTHER, ACT_ATTACK, 5, [damage(S_WIS, 28)], T_ENEMY, G_POWER, "鋭い風の刃で敵1体を切りつける。"),
    ("落石", EARTH, OTHER, ACT_ATTACK, 5, [damage(S_ATK, 30, accuracy=85)], T_ENEMY, G_POWER, "頭上から岩を落として敵1体を攻撃する。"),
    ("稲光", LIGHT, OTHER, ACT_ATTACK, 6, [damage(S_WIS, 30)], T_ENEMY, G_POWER, "まばゆい雷で敵1体を撃つ。"),
    ("氷の礫", WATER, OTHER, ACT_ATTACK, 6, [damage(S_ATK, 24), buff(SPD_DOWN, 30, 2, 20)], T_ENEMY, G_POWER,
     "氷のつぶてをぶつける。まれに敵のすばやさを下げる。"),
    ("光の矢", LIGHT, OTHER, ACT_ATTACK, 5, [damage(S_WIS, 26, accuracy=100)], T_ENEMY, G_POWER, "決して外れない光の矢を放つ。"),
    ("闇の牙", DARK, FANG, ACT_ATTACK, 6, [damage(S_ATK, 32)], T_ENEMY, G_POWER, "闇をまとった牙で敵1体にかみつく。"),
    ("蔦の鞭", EARTH, OTHER, ACT_ATTACK, 6, [damage(S_ATK, 24), buff(PARALYZE, 20, 1)], T_ENEMY, G_POWER,
     "しなる蔦で打ちすえる。まれに敵をしびれさせる。"),
    ("鋼の爪", VOID, CLAW, ACT_ATTACK, 6, [damage(S_ATK, 30, critical=15)], T_ENEMY, G_CRITICAL, "鋼のように硬い爪で切り裂く。会心が出やすい。"),
    ("大火炎", FIRE, OTHER, ACT_ATTACK, 14, [damage(S_WIS, 40)], T_ALL_ENEMY, G_POWER, "巻き起こる炎で敵全体を焼きはらう。"),
    ("大渦", WATER, OTHER, ACT_ATTACK, 14, [damage(S_WIS, 40)], T_ALL_ENEMY, G_POWER, "渦巻く水で敵全体をのみこむ。"),
    ("竜巻", AIR, OTHER, ACT_ATTACK, 14, [damage(S_WIS, 40)], T_ALL_ENEMY, G_POWER, "竜巻を起こして敵全体を巻き上げる。"),
    ("地鳴り", EARTH, OTHER, ACT_ATTACK, 14, [damage(S_ATK, 42, accuracy=90)], T_ALL_ENEMY, G_POWER, "大地を揺らして敵全体を攻撃する。"),
    ("雷鳴", LIGHT, OTHER, ACT_ATTACK, 15, [damage(S_WIS, 42)], T_ALL_ENEMY, G_POWER, "鳴りひびく雷で敵全体を撃つ。"),
    ("吹雪", WATER, OTHER, ACT_ATTACK, 16, [damage(S_WIS, 36), buff(SPD_DOWN, 25, 2, 20)], T_ALL_ENEMY, G_POWER,
     "凍える吹雪で敵全体を攻撃する。まれにすばやさを下げる。"),
    ("聖なる祈り", LIGHT, OTHER, ACT_HEAL, 12, [heal(E_HP_HEAL, 30)], T_ALL_MEMBER, G_HP_HEAL, "祈りをささげて味方全体のHPを回復する。"),
    ("惑わしの霧", DARK, OTHER, ACT_SUPPORT, 8, [buff(BLIND, 60, 2)], T_ALL_ENEMY, G_DEBUFF, "霧で包みこみ、敵全体の目をくらませる。"),
    ("癒しの風", AIR, OTHER, ACT_HEAL, 10, [heal(E_HP_HEAL, 20)], T_ALL_MEMBER, G_HP_HEAL, "やさしい風で味方全体のHPを回復する。"),
    ("力溜め", VOID, OTHER, ACT_SUPPORT, 6, [buff(ATK_UP, 100, 3, 30)], T_SELF, G_POWER, "力をためて、自分のこうげきを上げる。"),
]
for n, (name, element, technique, action, ap, effects, target, growth, description) in enumerate(FEED_SKILLS):
    skill_id = 151 + n
    if growth == G_POWER and effects[0][0] != E_DAMAGE:
        growth_param = 0
    else:
        growth_param = 2 if target == T_ALL_ENEMY or action == ACT_HEAL else 1
    motion = MOT_LONG if action == ACT_ATTACK and technique == OTHER else TECHNIQUES[technique][3]
    add_active(skill_id, name, description, element, technique, action, ap,
               RANGE_ALL if target == T_ALL_ENEMY else TECHNIQUES[technique][4], motion, effects, target,
               growth_type=growth, growth_param=growth_param, hit_vfx=technique_hit(technique, element))

# Skills of battle items: the item masters name them; they do not grow or drop manure.
ITEM_SKILLS = [
    (191, "きずぐすり", [heal(E_HP_HEAL, 0, 30, S_NONE, 0)], "HPを30%回復する。"),
    (192, "よくきくきずぐすり", [heal(E_HP_HEAL, 0, 60, S_NONE, 0)], "HPを60%回復する。"),
    (193, "まんたんぐすり", [heal(E_HP_HEAL, 0, 100, S_NONE, 0)], "HPをすべて回復する。"),
    (194, "わざドリンク", [heal(E_AP_HEAL, 20, 0, S_NONE, 0)], "APを20回復する。"),
    (195, "わざドリンクDX", [heal(E_AP_HEAL, 50, 0, S_NONE, 0)], "APを50回復する。"),
    (196, "きよめのこな", [erase(BUFF_ALL, 100)], "かかっている能力変化を消す。"),
    (197, "ばんのうやく", [heal(E_HP_HEAL, 0, 50, S_NONE, 0), heal(E_AP_HEAL, 30, 0, S_NONE, 0), erase(BUFF_ALL, 100)],
     "HPを50%、APを30回復し、能力変化も消す。"),
]
for skill_id, name, effects, description in ITEM_SKILLS:
    add_active(skill_id, name, description, VOID, OTHER, ACT_HEAL, 0, RANGE_LONG, MOT_COMMON, effects, T_MEMBER,
               growth_type=G_HP_HEAL, growth_param=0, hit_vfx=(FX_HEAL, FX_NONE), manure_weight=0)

for element in ELEMENTS[1:]:
    for technique, (suffix, plain, noun, motion, range_type, stat, vfx) in TECHNIQUES.items():
        add_active(element_attack_id(element, technique), suffix.format(ELEMENT_PREFIX[element]),
                   "%sの力をこめた%sで敵1体を攻撃する。" % (ELEMENT_WORD[element], noun), element, technique, ACT_ATTACK, 6,
                   range_type, motion, [damage(stat, 32)], T_ENEMY,
                   vfx=(vfx if vfx == FX_SHOUT else FX_NONE, FX_NONE), hit_vfx=technique_hit(technique, element))

for element in ELEMENTS:
    for technique in AOE_KINDS:
        noun, motion, stat, vfx = TECHNIQUES[technique][2], TECHNIQUES[technique][3], TECHNIQUES[technique][5], \
            TECHNIQUES[technique][6]
        what = "%sの力をこめた" % ELEMENT_WORD[element] if element != VOID else "渾身の"
        add_active(aoe_attack_id(element, technique), AOE_NAMES[technique].format(ELEMENT_PREFIX[element]),
                   "%s%sで敵全体を攻撃する。" % (what, noun), element, technique, ACT_ATTACK, 14, RANGE_ALL, motion,
                   [damage(stat, 44)], T_ALL_ENEMY, growth_param=2,
                   vfx=(vfx if vfx == FX_SHOUT else FX_NONE, FX_NONE), hit_vfx=technique_hit(technique, element),
                   manure_weight=5)

# (id, name, element, technique, action, ap, range, effects, target, growth, growth param, description, extra)
SPECIALS = [
    (401, "陽だまりの癒し", LIGHT, OTHER, ACT_HEAL, 6, RANGE_LONG, [heal(E_HP_HEAL, 30)], T_MEMBER, G_HP_HEAL, 2,
     "あたたかな光で味方1体のHPを回復する。", {}),
    (402, "せせらぎの癒し", WATER, OTHER, ACT_HEAL, 12, RANGE_ALL, [heal(E_HP_HEAL, 18)], T_ALL_MEMBER, G_HP_HEAL, 1,
     "清らかな水で味方全体のHPを回復する。", {}),
    (403, "気力の泉", VOID, OTHER, ACT_HEAL, 4, RANGE_LONG, [heal(E_AP_HEAL, 8, 0, S_NONE, 0)], T_MEMBER, G_AP_HEAL, 1,
     "わき出る気力で味方1体のAPを回復する。", {}),
    (404, "吸精の牙", DARK, FANG, ACT_ATTACK, 8, RANGE_SHORT, [damage(S_ATK, 28), (E_ABSORB, twelve(30))], T_ENEMY,
     G_ABSORB, 1, "かみついた相手の生気を吸い、与えたダメージの一部だけHPを回復する。", {}),
    (405, "鼓舞の咆哮", VOID, ROAR, ACT_SUPPORT, 10, RANGE_ALL, [buff(ATK_UP, 100, 3, 20)], T_ALL_MEMBER, G_POWER, 0,
     "勇ましい咆哮で味方全体のこうげきを上げる。", {"vfx": (FX_SHOUT, FX_NONE)}),
    (406, "堅守の構え", EARTH, OTHER, ACT_SUPPORT, 5, RANGE_LONG, [buff(DEF_UP, 100, 3, 40)], T_SELF, G_POWER, 0,
     "身を固めて自分のぼうぎょを大きく上げる。", {}),
    (407, "疾風の加護", AIR, OTHER, ACT_SUPPORT, 6, RANGE_LONG, [buff(SPD_UP, 100, 3, 30)], T_MEMBER, G_POWER, 0,
     "風の加護で味方1体のすばやさを上げる。", {}),
    (408, "英知の祈り", LIGHT, WESTERN, ACT_SUPPORT, 10, RANGE_ALL, [buff(WIS_UP, 100, 3, 20)], T_ALL_MEMBER, G_POWER, 0,
     "祈りの力で味方全体のかしこさを上げる。", {}),
    (409, "再生の光", LIGHT, OTHER, ACT_SUPPORT, 8, RANGE_LONG, [buff(REGEN, 100, 3, 8)], T_MEMBER, G_POWER, 0,
     "味方1体に光を宿し、しばらくの間HPを少しずつ回復させる。", {}),
    (410, "守りの障壁", VOID, WESTERN, ACT_SUPPORT, 10, RANGE_LONG, [buff(BARRIER, 100, 2, 1)], T_MEMBER, G_POWER, 0,
     "味方1体を障壁で包み、次に受ける攻撃を防ぐ。", {"vfx": (FX_BARRIER, FX_NONE)}),
    (411, "囮の舞", AIR, OTHER, ACT_SUPPORT, 5, RANGE_LONG, [buff(DECOY, 100, 2)], T_SELF, G_POWER, 0,
     "ひらりと舞って敵の攻撃を自分に引きつける。", {}),
    (412, "反撃の構え", VOID, OTHER, ACT_SUPPORT, 5, RANGE_LONG, [buff(COUNTER_ATTACK, 100, 2, 50)], T_SELF, G_POWER, 0,
     "構えをとり、攻撃してきた敵にやり返す。", {}),
    (413, "残像", AIR, OTHER, ACT_SUPPORT, 8, RANGE_LONG, [buff(PERFECT_DODGE, 100, 1)], T_SELF, G_POWER, 0,
     "残像を残して、次の攻撃を完全にかわす。", {}),
    (414, "節気の術", VOID, TAOIST, ACT_SUPPORT, 6, RANGE_LONG, [buff(AP_COST_REDUCE, 100, 3, 25)], T_SELF, G_POWER, 0,
     "気を整えて、しばらくの間わざのAP消費を減らす。", {}),
    (415, "毒牙", DARK, FANG, ACT_ATTACK, 7, RANGE_SHORT, [damage(S_ATK, 24), buff(POISON, 60, 3, 5)], T_ENEMY,
     G_DEBUFF, 2, "毒をもつ牙でかみつき、敵を毒にする。", {}),
    (416, "眠りの眼差し", DARK, GAZE, ACT_SUPPORT, 7, RANGE_LONG, [buff(SLEEP, 50, 2)], T_ENEMY, G_DEBUFF, 2,
     "じっと見つめて敵1体を眠らせる。", {}),
    (417, "痺れの尾", LIGHT, TAIL, ACT_ATTACK, 7, RANGE_SHORT, [damage(S_ATK, 24), buff(PARALYZE, 40, 1)], T_ENEMY,
     G_DEBUFF, 2, "電気を帯びた尾で打ち、敵をしびれさせる。", {}),
    (418, "目くらまし", LIGHT, FLAP, ACT_SUPPORT, 9, RANGE_ALL, [buff(BLIND, 50, 2), buff(SPD_DOWN, 50, 2, 15)],
     T_ALL_ENEMY, G_DEBUFF, 2, "光る羽を散らし、敵全体の目をくらませてすばやさも下げる。", {}),
    (419, "封じの呪言", DARK, WESTERN, ACT_SUPPORT, 8, RANGE_LONG, [buff(SEAL, 45, 2)], T_ENEMY, G_DEBUFF, 2,
     "呪いの言葉で敵1体のわざを封じる。", {}),
    (420, "威圧の咆哮", VOID, ROAR, ACT_SUPPORT, 9, RANGE_ALL, [buff(ATK_DOWN, 70, 3, 20)], T_ALL_ENEMY, G_DEBUFF, 1,
     "すさまじい咆哮で敵全体のこうげきを下げる。", {"vfx": (FX_SHOUT, FX_NONE)}),
    (421, "鈍足の霧", WATER, BREATH, ACT_SUPPORT, 9, RANGE_ALL, [buff(SPD_DOWN, 70, 3, 25)], T_ALL_ENEMY, G_DEBUFF, 1,
     "冷たい霧を吐き、敵全体のすばやさを下げる。", {}),
    (422, "裂傷の爪", VOID, CLAW, ACT_ATTACK, 7, RANGE_SHORT, [damage(S_ATK, 24), buff(BLEEDING, 50, 3, 5)], T_ENEMY,
     G_DEBUFF, 2, "深い傷を負わせ、敵を出血させる。", {}),
    (423, "呪縛", DARK, TAOIST, ACT_SUPPORT, 8, RANGE_LONG, [buff(RECOVERY_CURSE, 60, 3)], T_ENEMY, G_DEBUFF, 2,
     "敵1体に呪いをかけ、回復を受けつけなくする。", {}),
    (424, "浄化の光", LIGHT, WESTERN, ACT_SUPPORT, 10, RANGE_ALL, [erase(BUFF_BAD_ALL, 80)], T_ALL_MEMBER, G_DEBUFF, 2,
     "清めの光で味方全体の悪い状態を消す。", {}),
    (425, "打ち消しの波動", VOID, TAOIST, ACT_SUPPORT, 9, RANGE_LONG, [erase(BUFF_GOOD_ALL, 70)], T_ENEMY, G_DEBUFF, 2,
     "波動を放ち、敵1体の良い状態を打ち消す。", {}),
    (426, "捨て身の一撃", VOID, TACKLE, ACT_ATTACK, 10, RANGE_SHORT, [(E_HP_DEPEND, twelve(60, 30, 0, 90))], T_ENEMY,
     G_POWER, 3, "自分のHPが多いほど強い、捨て身の体当たり。", {}),
    (427, "気まぐれの術", VOID, OTHER, ACT_ATTACK, 6, RANGE_LONG, [(E_RANDOM, twelve(30, 161)), damage(S_WIS, 20)], T_ENEMY,
     G_RANDOM, 2, "何が起こるかわからない術。ときどき大火炎が飛び出す。", {}),
    (428, "神速の一撃", AIR, KICK, ACT_ATTACK, 8, RANGE_SHORT, [damage(S_SPD, 26)], T_ENEMY, G_SPEED, 2,
     "目にもとまらぬ速さで蹴りつける。ほかの誰よりも先に動ける。", {"spd_rate": 150}),
    (429, "会心の一撃", VOID, CLAW, ACT_ATTACK, 8, RANGE_SHORT, [damage(S_ATK, 30, critical=30)], T_ENEMY, G_CRITICAL, 1,
     "急所をねらって切り裂く。会心が出やすい。", {}),
    (430, "必中の眼光", LIGHT, GAZE, ACT_ATTACK, 7, RANGE_LONG, [damage(S_WIS, 28, accuracy=80)], T_ENEMY, G_ACCURACY, 2,
     "光る眼で射抜く。わざのレベルが上がるほど当たりやすくなる。", {}),
    (431, "炎の闘気", FIRE, OTHER, ACT_SUPPORT, 6, RANGE_LONG, [buff(ATK_UP, 100, 3, 35)], T_SELF, G_POWER, 0,
     "燃える闘気をまとい、自分のこうげきを大きく上げる。", {}),
    (432, "大地の守り", EARTH, TAOIST, ACT_SUPPORT, 12, RANGE_ALL, [buff(DEF_UP, 100, 3, 20)], T_ALL_MEMBER, G_POWER, 0,
     "大地の力で味方全体のぼうぎょを上げる。", {}),
    (433, "闇の帳", DARK, OTHER, ACT_SUPPORT, 9, RANGE_ALL, [buff(DEF_DOWN, 70, 3, 20)], T_ALL_ENEMY, G_DEBUFF, 1,
     "闇の帳を下ろし、敵全体のぼうぎょを下げる。", {}),
    (434, "光の加護", LIGHT, WESTERN, ACT_SUPPORT, 8, RANGE_LONG, [buff(DEBUFF_REJECTION, 100, 3)], T_MEMBER, G_POWER, 0,
     "味方1体を光で守り、悪い状態にかからなくする。", {}),
    (435, "水鏡", WATER, GAZE, ACT_SUPPORT, 8, RANGE_LONG, [buff(BUFF_REJECTION, 60, 3)], T_ENEMY, G_DEBUFF, 1,
     "水鏡に映した敵1体が、良い状態を受けつけなくなる。", {}),
    (436, "追撃の構え", VOID, OTHER, ACT_SUPPORT, 6, RANGE_LONG, [buff(CHASE, 100, 2, 50)], T_SELF, G_POWER, 0,
     "味方の攻撃に続いて追い打ちをかける構えをとる。", {}),
    (437, "全軍突撃", VOID, ROAR, ACT_SUPPORT, 12, RANGE_LONG, [buff(TARGET_EXPAND, 100, 1)], T_SELF, G_POWER, 0,
     "号令をかけ、次のわざを敵全体に広げる。", {"vfx": (FX_SHOUT, FX_NONE)}),
    (438, "気力の分かち合い", LIGHT, OTHER, ACT_HEAL, 10, RANGE_ALL, [heal(E_AP_HEAL, 6, 0, S_NONE, 0)], T_ALL_MEMBER,
     G_AP_HEAL, 1, "自分の気力を分け与え、味方全体のAPを回復する。", {}),
]
for (skill_id, name, element, technique, action, ap, range_type, effects, target, growth, growth_param, description,
     extra) in SPECIALS:
    add_active(skill_id, name, description, element, technique, action, ap, range_type, TECHNIQUES[technique][3],
               effects, target, growth_type=growth, growth_param=growth_param, spd_rate=extra.get("spd_rate", 100),
               vfx=extra.get("vfx", (FX_NONE, FX_NONE)), hit_vfx=technique_hit(technique, element), manure_weight=5)

active_skills.sort(key=lambda s: s["activeSkillID"])
active_effects.sort(key=lambda e: e["activeSkillEffectID"])
ACTIVE_BY_ID = {s["activeSkillID"]: s for s in active_skills}

# --- Passive skills ------------------------------------------------------------------------------

# (situation, effect type, parameter index, method)
PASSIVE_GROWTH_ROWS = [
    (BATTLE_START, TAKE_INITIATIVE, 0, ADDITION), (BATTLE_START, LOSE_INITIATIVE, 0, ADDITION),
    (MONSTER_ACTION, DAMAGE_BONUS, 1, ADDITION), (MONSTER_ACTION, CRITICAL_BONUS, 1, ADDITION),
    (MONSTER_ACTION, ACCURACY_BONUS, 1, ADDITION), (MONSTER_ACTION, HEAL_BONUS, 1, ADDITION),
    (MONSTER_ACTION, BUFF_ACCURACY_BONUS, 1, ADDITION), (MONSTER_ACTION, COUNTER_BONUS, 1, MULTIPLICATION),
    (MONSTER_ACTION, ELEMENT_BONUS, 2, ADDITION), (MONSTER_ACTION, ACCURACY_DAMAGE_BONUS, 1, ADDITION),
    (MONSTER_ACTION, BUFF_TURN_MULTIPLY, 1, MULTIPLICATION),
    (BATTLE_WIN, HEAL_HP_AP, 0, MULTIPLICATION), (BATTLE_WIN, HEAL_HP_AP, 1, MULTIPLICATION),
    (BATTLE_WIN, EXP_BONUS, 0, ADDITION),
    (QUEST, ENCOUNTER_RATE, 0, MULTIPLICATION),
]
passive_growth = [{"situationType": s, "effectType": e, "effectParam": p, "calcMethod": m}
                  for s, e, p, m in PASSIVE_GROWTH_ROWS]

passive_skills = []
passive_effects = []


def add_passive(skill_id, name, description, situation, effects, condition=0, cond=(0, 0, 0), target=P_SELF,
                weight=10):
    """effects: list of (effect type, (p0, p1, p2), growth, labels): one label per growth row that gives a
    value, in row order."""
    passive_skills.append({
        "passiveSkillID": skill_id,
        "name": name,
        "description": description,
        "targetType": target,
        "situationType": situation,
        "condition": condition,
        "conditionParam_0": cond[0],
        "conditionParam_1": cond[1],
        "conditionParam_2": cond[2],
        "manureDropWeight": weight,
    })
    for n, (effect_type, params, growth, labels) in enumerate(effects):
        rows = [r for r in PASSIVE_GROWTH_ROWS if r[0] == situation and r[1] == effect_type]
        values = 0
        for row in rows:
            x = growth * params[row[2]] / 100 if row[3] == MULTIPLICATION else growth
            values += 1 if x != 0 else 0
        if growth == 0 or not rows:
            text = ""
        else:
            assert len(labels) == values, ("labels do not match the growth values", skill_id, labels, values)
            text = " ".join(label.format("{%d}" % i) for i, label in enumerate(labels))
        passive_effects.append({
            "passiveSkillEffectID": skill_id * 10 + n + 1,
            "passiveSkillID": skill_id,
            "effectType": effect_type,
            "effectParam_0": params[0],
            "effectParam_1": params[1],
            "effectParam_2": params[2],
            "growthParam": growth if rows else 0,
            "growthValueTextFormat": text,
        })


DEALT = ["与ダメージ+{}%"]
TAKEN = ["被ダメージ-{}%"]

# The skills that skill feeds teach.
add_passive(1, "堅牢", "受けるダメージを少し減らす。", MONSTER_ACTION, [(DAMAGE_BONUS, (TARGET, -8, RANGE_ALL), -1, TAKEN)])
add_passive(2, "俊敏", "戦闘開始時に先手をとりやすくなる。", BATTLE_START, [(TAKE_INITIATIVE, (10, 0, 0), 1, ["先制率+{}%"])])
add_passive(3, "聡明", "回復わざの効果が上がる。", MONSTER_ACTION, [(HEAL_BONUS, (USER, 10, 0), 1, ["回復量+{}%"])])
add_passive(4, "根性", "HPが30%以下のとき、与えるダメージが上がる。", MONSTER_ACTION,
            [(DAMAGE_BONUS, (USER, 20, RANGE_ALL), 2, DEALT)], C_HP_RATE, (30, 1, 0))
add_passive(5, "怪力", "近接わざで与えるダメージが上がる。", MONSTER_ACTION, [(DAMAGE_BONUS, (USER, 10, RANGE_SHORT), 1, DEALT)])
add_passive(6, "炎の守り", "火属性のわざで受けるダメージを減らす。", MONSTER_ACTION,
            [(ELEMENT_BONUS, (TARGET, FIRE, -15), -1, ["火属性の被ダメージ-{}%"])])
add_passive(7, "水の守り", "水属性のわざで受けるダメージを減らす。", MONSTER_ACTION,
            [(ELEMENT_BONUS, (TARGET, WATER, -15), -1, ["水属性の被ダメージ-{}%"])])
add_passive(8, "風の守り", "風属性のわざで受けるダメージを減らす。", MONSTER_ACTION,
            [(ELEMENT_BONUS, (TARGET, AIR, -15), -1, ["風属性の被ダメージ-{}%"])])
add_passive(9, "大地の守り", "大地属性のわざで受けるダメージを減らす。", MONSTER_ACTION,
            [(ELEMENT_BONUS, (TARGET, EARTH, -15), -1, ["大地属性の被ダメージ-{}%"])])
add_passive(10, "光の守り", "光属性のわざで受けるダメージを減らす。", MONSTER_ACTION,
            [(ELEMENT_BONUS, (TARGET, LIGHT, -15), -1, ["光属性の被ダメージ-{}%"])])
add_passive(11, "再生の力", "戦闘に勝つとHPが回復する。", BATTLE_WIN, [(HEAL_HP_AP, (10, 0, 0), 10, ["HP回復+{}%"])])
add_passive(12, "不屈", "HPが25%以下のとき、受けるダメージを大きく減らす。", MONSTER_ACTION,
            [(DAMAGE_BONUS, (TARGET, -20, RANGE_ALL), -2, TAKEN)], C_HP_RATE, (25, 1, 0))
add_passive(13, "先制の心得", "戦闘開始時に先手をとりやすくなる。", BATTLE_START,
            [(TAKE_INITIATIVE, (15, 0, 0), 1, ["先制率+{}%"])])
add_passive(14, "経験の知恵", "戦闘で得られる経験値が増える。", BATTLE_WIN, [(EXP_BONUS, (10, 0, 0), 1, ["経験値+{}%"])])
add_passive(15, "持久の心得", "戦闘に勝つとAPが回復する。", BATTLE_WIN, [(HEAL_HP_AP, (0, 10, 0), 10, ["AP回復+{}%"])])
add_passive(16, "集中", "わざが当たりやすくなる。", MONSTER_ACTION, [(ACCURACY_BONUS, (USER, 10, RANGE_ALL), 1, ["命中+{}%"])])
add_passive(17, "守護", "味方全体の受けるダメージを少し減らす。", MONSTER_ACTION,
            [(DAMAGE_BONUS, (TARGET, -5, RANGE_ALL), -1, TAKEN)], target=P_ALL_MEMBER)
add_passive(18, "応援", "味方全体の与えるダメージを少し上げる。", MONSTER_ACTION,
            [(DAMAGE_BONUS, (USER, 5, RANGE_ALL), 1, DEALT)], target=P_ALL_MEMBER)
add_passive(19, "会心", "会心の一撃のダメージが上がる。", MONSTER_ACTION,
            [(CRITICAL_BONUS, (USER, 20, 0), 2, ["会心ダメージ+{}%"])])
add_passive(20, "共鳴", "同じわざをもつ味方が多いほど、そのわざのレベルが上がる。", MONSTER_ACTION,
            [(SAME_SKILL_BONUS, (1, 0, 0), 0, [])])

ELEMENT_BONUS_IDS = {}
for n, element in enumerate([FIRE, WATER, AIR, EARTH, DARK, LIGHT]):
    skill_id = 21 + n
    ELEMENT_BONUS_IDS[element] = skill_id
    word = ELEMENT_WORD[element]
    add_passive(skill_id, "%sの心得" % word, "%s属性のわざで与えるダメージが上がる。" % word, MONSTER_ACTION,
                [(ELEMENT_BONUS, (USER, element, 10), 1, ["%s属性ダメージ+{}%%" % word])])
add_passive(27, "忍び足", "クエストで敵に出会いにくくなる。", QUEST, [(ENCOUNTER_RATE, (-20, 0, 0), 10, ["遭遇率-{}%"])])
add_passive(28, "呼び寄せ", "クエストで敵に出会いやすくなる。", QUEST, [(ENCOUNTER_RATE, (20, 0, 0), 10, ["遭遇率+{}%"])])
# Environmental aptitudes name a terrain index (0-17) and the cost there.
add_passive(29, "沼渡り", "リーダーのとき、沼地を楽に進める。", QUEST, [(ENVIRONMENT, (7, 1, 0), 0, [])])
add_passive(30, "山越え", "リーダーのとき、山を楽に越えられる。", QUEST, [(ENVIRONMENT, (5, 2, 0), 0, [])])
add_passive(31, "泳ぎ上手", "リーダーのとき、深い水の中も進める。", QUEST, [(ENVIRONMENT, (9, 2, 0), 0, [])])
add_passive(32, "限界突破の素", "合成の素材にすると、限界突破を1段階進める。", COMPOSITION, [(LIMIT_OVER, (0, 0, 0), 0, [])], weight=0)
add_passive(33, "状態異常の達人", "相手を悪い状態にするわざが成功しやすくなる。", MONSTER_ACTION,
            [(BUFF_ACCURACY_BONUS, (USER, 10, BUFF_BAD_ALL), 1, ["成功率+{}%"])])
add_passive(34, "長引く呪い", "かけた悪い状態が1ターン長く続く。", MONSTER_ACTION, [(BUFF_TURN_ADD, (USER, 1, BUFF_BAD_ALL), 0, [])])
add_passive(35, "加護の延長", "かけた良い状態が長く続く。", MONSTER_ACTION,
            [(BUFF_TURN_MULTIPLY, (USER, 50, BUFF_GOOD_ALL), 10, ["持続+{}%"])])
add_passive(36, "返し技", "反撃のダメージが上がる。", MONSTER_ACTION,
            [(COUNTER_BONUS, (USER, 20, RANGE_ALL), 10, ["反撃ダメージ+{}%"])])
add_passive(37, "多芸", "攻撃わざを多くもつほど、わざのレベルが上がる。", MONSTER_ACTION,
            [(SKILL_NUM_BONUS, (1, ACT_ATTACK, 0), 0, [])])
add_passive(38, "一芸", "わざが少ないほど、わざのレベルが上がる。", MONSTER_ACTION, [(SKILL_NUM_INVERSE_BONUS, (1, 0, 0), 0, [])])
SLAYER_IDS = {}
for category, name in enumerate(["狼狩り", "鳥落とし", "馬止め", "牛いなし", "蛇払い", "竜殺し", "猫じゃらし", "人払い"]):
    skill_id = 39 + category
    SLAYER_IDS[category] = skill_id
    add_passive(skill_id, name, "%sの敵に与えるダメージが上がる。" % CATEGORY_WORD[category], MONSTER_ACTION,
                [(DAMAGE_BONUS, (USER, 20, RANGE_ALL), 2, ["対%s与ダメージ+{}%%" % CATEGORY_WORD[category]])],
                C_TARGET_CATEGORY, (category, 0, 0))
add_passive(47, "一番槍", "その順番で最初に動くとき、与えるダメージが上がる。", MONSTER_ACTION,
            [(DAMAGE_BONUS, (USER, 15, RANGE_ALL), 1, DEALT)], C_ORDER, (0, 0, 0))
add_passive(48, "しんがり", "その順番で最後に動くとき、受けるダメージを減らす。", MONSTER_ACTION,
            [(DAMAGE_BONUS, (TARGET, -15, RANGE_ALL), -1, TAKEN)], C_ORDER, (1, 0, 0))
add_passive(49, "狙い澄まし", "命中率が高いわざほど、与えるダメージが上がる。", MONSTER_ACTION,
            [(ACCURACY_DAMAGE_BONUS, (USER, 10, 0), 1, DEALT)])

passive_skills.sort(key=lambda s: s["passiveSkillID"])
passive_effects.sort(key=lambda e: e["passiveSkillEffectID"])

# --- Rarities ------------------------------------------------------------------------------------

# (rarity, sub, active slots, passive slots, exp curve, cost curve, compose exp, price factor, sell
#  gold, sell rings, incentives, bonus type, bonus num, maximum level)
RARITIES = [
    (NORMAL, 0, 2, 1, (2.0, 3.0, 0.0), (1.0, 2.0, 0.0), 10, 1.0, 100, 0, [CD, SU, AAS, SU], OBJ_GM, 500, 20),
    (NORMAL, 1, 2, 1, (2.2, 3.0, 0.0), (1.0, 2.5, 0.0), 12, 1.2, 150, 0, [SU, CD, SU, APS], OBJ_GM, 600, 25),
    (RARE, 0, 3, 1, (2.6, 4.0, 0.0), (1.5, 3.0, 0.0), 20, 1.5, 300, 1, [CD, AAS, SU, APS], OBJ_GM, 1000, 30),
    (RARE, 1, 3, 1, (2.8, 4.0, 0.0), (1.5, 3.5, 0.0), 24, 1.8, 400, 1, [SU, CD, AAK, SU], OBJ_RING, 2, 35),
    (SRARE, 0, 3, 2, (3.2, 5.0, 0.0), (2.0, 4.0, 0.0), 40, 2.5, 800, 3, [CD, SU, AAK, APS], OBJ_GM, 3000, 40),
    (SRARE, 1, 3, 2, (3.4, 5.0, 0.0), (2.0, 4.5, 0.0), 45, 3.0, 1000, 3, [SU, AAS, CD, APK], OBJ_RING, 5, 45),
    (LEGENDARY, 0, 4, 2, (3.8, 6.0, 0.0), (2.5, 5.0, 0.0), 80, 4.0, 2000, 8, [CD, AAK, SU, APK], OBJ_GM, 8000, 50),
    (LEGENDARY, 1, 4, 2, (4.0, 6.0, 0.0), (2.5, 5.5, 0.0), 90, 4.5, 2500, 10, [SU, CD, AAS, APK], OBJ_RING, 12, 55),
    (SLEGENDARY, 0, 4, 3, (4.4, 8.0, 0.0), (3.0, 6.0, 0.0), 150, 6.0, 5000, 20, [CD, SU, AAK, APK], OBJ_GM, 20000, 60),
    (ULEGENDARY, 0, 5, 3, (5.0, 10.0, 0.0), (3.5, 8.0, 0.0), 300, 8.0, 10000, 50, [SU, APK, CD, AAK], OBJ_RING, 30, 70),
]
RARITY = {(r[0], r[1]): r for r in RARITIES}
LIMIT_OVER_LEVELS = 4 * 5
COST_DOWN_ROWS = 15

rarities = []
level_up_exp = []
cost_down_exp = []
for (rarity, sub, act, pas, exp, cost, compose_exp, price, sell, ring, incentives, bonus_type, bonus_num,
     max_level) in RARITIES:
    assert act + sum(1 for i in incentives if i in (AAS, AAK)) <= 6
    assert pas + sum(1 for i in incentives if i in (APS, APK)) <= 6
    rarities.append({
        "rarity": rarity, "subRarity": sub, "activeSkillSlotNum": act, "passiveSkillSlotNum": pas,
        "expParam_0": exp[0], "expParam_1": exp[1], "expParam_2": exp[2],
        "costParam_0": cost[0], "costParam_1": cost[1], "costParam_2": cost[2],
        "composeExp": compose_exp, "composePriceParam": price, "sellPrice": sell, "sellRing": ring,
        "limitOverIncentiveTypeList": incentives,
        "limitOverEvolutionBonusType": bonus_type, "limitOverEvolutionBonusNum": bonus_num,
    })
    # The table follows the curve, rounded to tens, up to the last level a full limit-over reaches.
    for level in range(1, max_level + LIMIT_OVER_LEVELS):
        x = (level + 1) * exp[0] + exp[1]
        level_up_exp.append({"rarity": rarity, "subRarity": sub, "level": level,
                             "expForNextLevel": max(10, int(round((x * x + exp[2]) / 10.0)) * 10)})
    # The curve beyond the table must stay positive, or the step count would never end.
    assert cost[0] > 0 and cost[1] > 0 and cost[2] >= 0
    for count in range(COST_DOWN_ROWS):
        x = count * cost[0] + cost[1]
        cost_down_exp.append({"rarity": rarity, "subRarity": sub, "costDownCount": count,
                              "buddyExpForNextCostDown": int(round((x * x + cost[2]) * 5))})

# --- Personalities -------------------------------------------------------------------------------

# (id, name, description, attack, heal, support, skill AI, attack target, heal target, enemy support,
#  own support, temporary id, condition, parameter)
PERSONALITIES = [
    (1, "のんびり", "マイペースでゆったり戦う。", 40, 30, 30, AI_AP25, TGT_RANDOM, HEAL_MEMBER25, SUP_RANDOM, SUP_RANDOM,
     1, CHANGE_NONE, 0),
    (2, "せっかち", "考えるより先に体が動く。", 80, 5, 15, AI_AP100, TGT_LOWEST_HP, HEAL_OWN25, SUP_SPD, SUP_SELF,
     2, CHANGE_NONE, 0),
    (3, "いじっぱり", "一度決めたことは曲げない。追いつめられると怒りだす。", 75, 10, 15, AI_ANY, TGT_HIGHEST_ATK, HEAL_OWN25,
     SUP_DEF, SUP_DEF, 13, CHANGE_HP, 30),
    (4, "おくびょう", "危なくなるとすぐに身を守る。仲間が減ると必死になる。", 30, 40, 30, AI_AP25, TGT_LOWEST_HP, HEAL_OWN50,
     SUP_ATK, SUP_SELF, 15, CHANGE_MEMBERS, 2),
    (5, "ようき", "いつも元気で、仲間を盛り上げる。", 45, 15, 40, AI_ANY, TGT_RANDOM, HEAL_MEMBER25, SUP_ATK, SUP_ATK,
     5, CHANGE_NONE, 0),
    (6, "れいせい", "戦いの流れを読み、いちばん効く一手を選ぶ。", 55, 20, 25, AI_STRENGTH, TGT_MAX_DAMAGE, HEAL_MEMBER50,
     SUP_TOTAL, SUP_TOTAL, 6, CHANGE_NONE, 0),
    (7, "やんちゃ", "あばれるのが大好き。戦いが長引くと本気を出す。", 85, 5, 10, AI_AP100, TGT_HIGHEST_ATK, HEAL_OWN25,
     SUP_ATK, SUP_SELF, 14, CHANGE_TURN, 5),
    (8, "まじめ", "教わった通りに、きちんと戦う。", 50, 25, 25, AI_AP50, TGT_LOWEST_HP, HEAL_MEMBER50, SUP_ATK, SUP_DEF,
     8, CHANGE_NONE, 0),
    (9, "やさしい", "仲間が傷つくのを放っておけない。", 20, 60, 20, AI_AP33, TGT_LOWEST_HP, HEAL_MEMBER50, SUP_ATK, SUP_LOWEST,
     9, CHANGE_NONE, 0),
    (10, "きまぐれ", "何をするかは気分しだい。ときどき急にやる気を出す。", 34, 33, 33, AI_ANY, TGT_RANDOM, HEAL_MEMBER25,
     SUP_RANDOM, SUP_RANDOM, 14, CHANGE_TURN, 3),
    (11, "ずるがしこい", "弱った相手を見逃さない。", 65, 10, 25, AI_AP50, TGT_LOWEST_HP, HEAL_OWN25, SUP_SPD, SUP_SPD,
     11, CHANGE_NONE, 0),
    (12, "ゆうかん", "ためらわず強い敵に立ち向かう。力を使い果たすと怒りだす。", 70, 10, 20, AI_STRENGTH, TGT_HIGHEST_ATK,
     HEAL_MEMBER25, SUP_ATK, SUP_ATK, 13, CHANGE_AP, 10),
    (13, "げきど", "怒りで我を忘れ、攻撃しかしない。", 100, 0, 0, AI_ANY, TGT_HIGHEST_ATK, HEAL_OWN25, SUP_ATK, SUP_SELF,
     13, CHANGE_NONE, 0),
    (14, "ほんき", "本気を出し、敵の強さを見きわめて戦う。", 70, 10, 20, AI_STRENGTH, TGT_MAX_DAMAGE, HEAL_MEMBER25,
     SUP_TOTAL, SUP_TOTAL, 14, CHANGE_NONE, 0),
    (15, "ひっし", "生きのびるため、必死に仲間を癒す。", 10, 70, 20, AI_ANY, TGT_LOWEST_HP, HEAL_MEMBER50, SUP_ATK,
     SUP_LOWEST, 15, CHANGE_NONE, 0),
]
personalities = []
for (pid, name, description, attack, heal_rate, support, skill_ai, attack_ai, heal_ai, enemy_ai, own_ai, temporary,
     condition, param) in PERSONALITIES:
    personalities.append({
        "personalityID": pid, "name": name, "description": description,
        "attackActionRate": attack, "healActionRate": heal_rate, "supportActionRate": support,
        "skillSelectAI": skill_ai, "attackTargetSelectAI": attack_ai, "healTargetSelectAI": heal_ai,
        "enemySupportTargetSelectAI": enemy_ai, "playerSupportTargetSelectAI": own_ai,
        "temporaryPersonalityID": temporary, "changePersonalityCondition": condition,
        "changePersonalityParam": param, "priorityBalloonID": pid,
    })
NORMAL_PERSONALITIES = list(range(1, 13))

# --- Feeds, categories and composition -----------------------------------------------------------

BUDDY_EXP = {HATE: (1, 2, 5), DISLIKE: (3, 5, 10), NEUTRAL: (5, 10, 20), LIKE: (10, 20, 40), FAVORITE: (20, 40, 80)}
MANURE_DROP = {HATE: 0.5, DISLIKE: 0.8, NEUTRAL: 1.0, LIKE: 1.2, FAVORITE: 1.5}
feed_preferences = []
for preference in range(5):
    for quality in range(3):
        feed_preferences.append({"preference": preference, "quality": quality,
                                 "buddyExp": BUDDY_EXP[preference][quality],
                                 "manureDropNum": MANURE_DROP[preference] * (1 + quality)})

# Vegetables, fruit and mushrooms by category. The first Like row of a category (in this order)
# decides the favourite feed drawn for a new monster, so it must be a plain feed.
PLAIN_TASTE = {
    WOLF: (DISLIKE, NEUTRAL, LIKE), BIRD: (NEUTRAL, LIKE, DISLIKE), HORSE: (LIKE, NEUTRAL, HATE),
    BUFFALO: (LIKE, DISLIKE, NEUTRAL), SERPENT: (HATE, NEUTRAL, LIKE), DRAGON: (NEUTRAL, LIKE, DISLIKE),
    CAT: (HATE, LIKE, NEUTRAL), DEMIHUMAN: (NEUTRAL, LIKE, LIKE),
}
category_preferences = []
for category in CATEGORIES:
    taste = list(PLAIN_TASTE[category]) + [NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, FAVORITE]
    assert LIKE in taste[:3]
    for feed_category, preference in enumerate(taste):
        category_preferences.append({"monsterCategory": category, "feedCategory": feed_category,
                                     "preference": preference})

composition_results = [
    {"resultType": 0, "expRate": 1.0, "happenRate": 80.0, "happenRateParam": 0.0},
    {"resultType": 1, "expRate": 1.5, "happenRate": 15.0, "happenRateParam": 0.5},
    {"resultType": 2, "expRate": 2.0, "happenRate": 4.0, "happenRateParam": 0.2},
    {"resultType": 3, "expRate": 3.0, "happenRate": 1.0, "happenRateParam": 0.1},
]

# --- Quest map movement --------------------------------------------------------------------------
# Terrain index: 0 plain, 1 grass, 2 forest, 3 deep forest, 4 hill, 5 mountain, 6 sand, 7 swamp,
# 8 shallows, 9 deep water, 10 snow, 11 ice, 12 lava, 13 poison marsh, 14 road, 15 bridge, 16 cave,
# 17 wall. X cannot be entered.
X = 65535
MOVE_TYPES = [
    # (id, costs, damages in percent)
    (1, [1, 1, 2, 3, 2, 4, 2, 3, 2, X, 2, 3, X, 3, 1, 1, 2, X], [0] * 13 + [10] + [0] * 4),  # runs on four legs
    (2, [1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 3, X], [0] * 18),  # flies
    (3, [1, 1, 3, 4, 2, 5, 3, 4, 3, X, 3, 4, X, 4, 1, 1, 3, X], [0] * 10 + [5] + [0] * 2 + [10] + [0] * 4),  # gallops
    (4, [1, 1, 2, 2, 2, 3, 2, 2, 2, X, 2, 2, X, 2, 1, 2, 2, X], [0] * 13 + [5] + [0] * 4),  # heavy
    (5, [2, 1, 1, 2, 2, 3, 1, 1, 1, 2, 3, 3, X, 1, 2, 2, 1, X], [0] * 10 + [10, 10] + [0] * 6),  # slithers
    (6, [1, 1, 2, 3, 1, 2, 1, 2, 1, 2, 1, 1, 2, 2, 1, 1, 2, X], [0] * 12 + [5, 5] + [0] * 4),  # dragon
    (7, [1, 1, 2, 3, 2, 3, 2, 3, 2, X, 2, 2, X, 3, 1, 1, 1, X], [0] * 13 + [10] + [0] * 4),  # walks upright
]
MOVE_TYPE = {WOLF: 1, BIRD: 2, HORSE: 3, BUFFALO: 4, SERPENT: 5, DRAGON: 6, CAT: 1, DEMIHUMAN: 7}
move_costs = []
move_damages = []
for move_id, costs, damages in MOVE_TYPES:
    assert len(costs) == 18 and len(damages) == 18
    cost_row = {"moveCostID": move_id}
    damage_row = {"moveCostID": move_id}
    for i in range(18):
        cost_row["moveCost%02d" % (i + 1)] = costs[i]
        damage_row["moveDamage%02d" % (i + 1)] = damages[i]
    move_costs.append(cost_row)
    move_damages.append(damage_row)

# --- Models and views ----------------------------------------------------------------------------

# (width, height, breath node, camera distance)
MODEL_SIZE = {
    M_WOLF: (1.2, 1.0, "kuchi", 4.0), M_BIRD: (1.0, 1.1, "kuchibashi", 3.8), M_HORSE: (1.5, 1.7, "kuchi", 5.0),
    M_BUFFALO: (1.8, 1.5, "kuchi", 5.2), M_SERPENT: (1.6, 1.0, "kuchi", 4.4), M_DRAGON: (2.0, 2.1, "kuchi", 6.0),
    M_MALE: (0.8, 1.7, "te_R", 4.2), M_FEMALE: (0.7, 1.6, "te_R", 4.0), M_GIANT: (1.6, 2.8, "kuchi", 6.5),
}
models = []
description_views = []
evolution_views = []
for model_category in range(9):
    width, height, node, distance = MODEL_SIZE[model_category]
    for generation in (ADULT, CHILD):
        scale = 1.0 if generation == ADULT else 0.6
        models.append({
            "monsterModelCategory": model_category, "monsterGeneration": generation,
            "width": round(width * scale, 2), "height": round(height * scale, 2),
            "hpGaugeHeight": round(height * scale + 0.3, 2), "battleScale": 1.0 if generation == ADULT else 0.8,
            "commonAttackStartFrame": 8, "commonAttackEndFrame": 28, "shortAttackRange": round(0.6 + width * scale * 0.5, 2),
            "shortAttackHitFrame": 14, "longAttackHitFrame": 20, "breathStartFrame": 12, "breathEndFrame": 40,
            "breathNode": node,
        })
        for views, first_id, turn, lift in ((description_views, 1, 200.0, 0.0), (evolution_views, 101, 180.0, 0.2)):
            d = distance * scale
            camera_y, camera_z, pitch = round(height * scale * 0.55 + lift, 2), round(-d, 2), 8.0
            if views is description_views:
                # The description's window covers the upper half of the screen: the camera looks
                # down from higher and further, so the monster stands whole in the band between
                # the window and the buttons.
                camera_y, camera_z, pitch = round(height * scale * 4.6, 2), round(-d * 1.95, 2), 21.0
            views.append({
                "monsterDescriptionViewID": first_id + model_category * 2 + generation,
                "monsterModelCategory": model_category, "monsterGeneration": generation,
                "monsterPositionX": 0.0, "monsterPositionY": 0.0, "monsterPositionZ": 0.0,
                "monsterRotationX": 0.0, "monsterRotationY": turn, "monsterRotationZ": 0.0,
                "monsterScaleX": 1.0, "monsterScaleY": 1.0, "monsterScaleZ": 1.0,
                "cameraPositionX": 0.0, "cameraPositionY": camera_y,
                "cameraPositionZ": camera_z,
                "cameraRotationX": pitch, "cameraRotationY": 0.0, "cameraRotationZ": 0.0,
                "nearClipPlane": 0.1, "farClipPlane": 50.0, "fieldOfView": 30.0,
            })

# --- Monsters ------------------------------------------------------------------------------------

# Techniques each category can learn (besides Other), the plain attack of its first form, the element
# attack it prefers, and its attack on every enemy.
APTITUDE = {
    WOLF: ([FANG, CLAW, KICK, TACKLE, ROAR], FANG, [FANG, CLAW], ROAR),
    BIRD: ([CLAW, KICK, GAZE, FLAP], FLAP, [FLAP, CLAW], FLAP),
    HORSE: ([HORN, KICK, TACKLE, ROAR], KICK, [KICK, HORN], ROAR),
    BUFFALO: ([HORN, KICK, TACKLE, ROAR], HORN, [HORN, TACKLE], ROAR),
    SERPENT: ([FANG, TAIL, SQUEEZE, BREATH, GAZE], SQUEEZE, [FANG, BREATH], BREATH),
    DRAGON: ([FANG, CLAW, TAIL, BREATH, FLAP, ROAR], CLAW, [BREATH, FANG], BREATH),
    CAT: ([FANG, CLAW, GAZE, TAOIST, WESTERN], CLAW, [CLAW, GAZE], WESTERN),
    DEMIHUMAN: ([KICK, TACKLE, TAOIST, WESTERN, MACHINE], TACKLE, [TAOIST, WESTERN, MACHINE], WESTERN),
}
# Support skills by element, in order of preference; the first one the monster can learn is taken.
SUPPORT_BY_ELEMENT = {
    VOID: [405, 412, 426, 429, 403], FIRE: [431, 405, 412], WATER: [402, 421, 435, 401],
    AIR: [407, 413, 428, 411], EARTH: [406, 432, 426], DARK: [415, 416, 433, 404], LIGHT: [401, 409, 424, 430],
}
SPECIAL_EXTRA = [427, 424, 425, 437, 410, 438]
LIMIT_OVER_ACTIVE = [412, 403, 436, 409, 433, 413, 414]
CATEGORY_PASSIVE = {WOLF: 13, BIRD: 2, HORSE: 30, BUFFALO: 1, SERPENT: 16, DRAGON: 19, CAT: 11, DEMIHUMAN: 3}
RARE_PASSIVES = [18, 17, 14, 33, 36]
LIMIT_OVER_PASSIVE = [14, 15, 12, 35, 49, 4]

# Category traits for descriptions: a line for young forms, one for grown forms, one for the mightiest.
CATEGORY_TRAIT = {
    WOLF: ("群れの仲間と鼻を寄せ合って眠る。", "仲間のためなら大きな敵にもひるまない。", "その遠吠えは山をいくつも越えて届くという。"),
    BIRD: ("まだうまく飛べず、よく枝から落ちる。", "風を読み、はるか上空から獲物を見つける。", "翼をひと打ちすれば嵐が起こると伝えられる。"),
    HORSE: ("生まれてすぐに立ち上がり、草原を跳ね回る。", "一日で千里を駆けるといわれる健脚の持ち主。", "そのひづめの音を聞いた者は勇気がわくという。"),
    BUFFALO: ("のんびり草を食んで一日を過ごす。", "怒ると岩をも砕く突進をくり出す。", "大地そのものが形をとったかのような姿。"),
    SERPENT: ("小さな体で草むらにひそむ。", "音もなく近づき、獲物をひと息にしめ上げる。", "古い神殿では守り神としてまつられている。"),
    DRAGON: ("卵から出たばかりで、まだ炎もうまく吐けない。", "空の覇者として、ほかの魔物に恐れられる。", "一声ほえれば天地が震えるという伝説の竜。"),
    CAT: ("気まぐれで、なでてもすぐにどこかへ行ってしまう。", "しなやかな身のこなしで、どんな攻撃もかわす。", "九つの命をもつとささやかれる不思議な猫。"),
    DEMIHUMAN: ("村はずれの森で修行にはげんでいる。", "術と技をきわめ、人々から頼りにされている。", "その名は遠い国の物語にも語りつがれている。"),
}
STAGE_WORD = {0: "幼い姿", 1: "成長した姿", 2: "きわめた姿"}
ELEMENT_PHRASE = {VOID: "何ものにも染まらない", FIRE: "燃えさかる炎を宿した", WATER: "清らかな水をまとう", AIR: "風と共に駆ける",
                  EARTH: "大地の力を秘めた", DARK: "闇にまぎれて生きる", LIGHT: "まばゆい光を放つ"}

# Families per category, in order: (shape, elements, model category, names). Shapes:
#   A3 Normal child -> Rare -> SRare          BR Normal child -> Rare -> SRare or SRare+
#   D3 Rare child -> SRare -> Legendary       E3 SRare -> Legendary -> SLegendary
#   F2 SLegendary -> ULegendary               G1, H1, I1 single Normal+, Rare+, Legendary+
SHAPES = {
    "A3": [(NORMAL, 0, CHILD), (RARE, 0, ADULT), (SRARE, 0, ADULT)],
    "BR": [(NORMAL, 0, CHILD), (RARE, 0, ADULT), (SRARE, 0, ADULT), (SRARE, 1, ADULT)],
    "D3": [(RARE, 0, CHILD), (SRARE, 0, ADULT), (LEGENDARY, 0, ADULT)],
    "E3": [(SRARE, 0, ADULT), (LEGENDARY, 0, ADULT), (SLEGENDARY, 0, ADULT)],
    "F2": [(SLEGENDARY, 0, ADULT), (ULEGENDARY, 0, ADULT)],
    "G1": [(NORMAL, 1, ADULT)],
    "H1": [(RARE, 1, ADULT)],
    "I1": [(LEGENDARY, 1, ADULT)],
}
M = None  # the category's own model kind
FAMILIES = {
    WOLF: [
        ("A3", [FIRE], M, ["ヒバナコロ", "カガリウルフ", "ホムラガロウ"]),
        ("A3", [WATER], M, ["シズクコロ", "サザナミウルフ", "ミナモガロウ"]),
        ("BR", [AIR, AIR, AIR, LIGHT], M, ["ツムジコロ", "ハヤテウルフ", "アラシガロウ", "イカヅチガロウ"]),
        ("D3", [DARK], M, ["クロコロ", "ヨイヤミウルフ", "ノクスヴォルグ"]),
        ("E3", [EARTH], M, ["イワガネウルフ", "ダイチガロウ", "ガイアヴォルグ"]),
        ("F2", [LIGHT], M, ["ハクロウ", "テンコウハクロウ"]),
        ("G1", [VOID], M, ["ノラコロ"]),
        ("H1", [WATER], M, ["ヒョウガウルフ"]),
        ("I1", [FIRE], M, ["グレンヴォルグ"]),
    ],
    BIRD: [
        ("A3", [AIR], M, ["ヒナツバメ", "カザキリ", "ソウテンハヤブサ"]),
        ("A3", [FIRE], M, ["ヒヨコビ", "ホムラドリ", "ヒノトリ"]),
        ("BR", [WATER, WATER, WATER, DARK], M, ["ミナモヒナ", "アオハネ", "ソウカイヨク", "ヤミヨタカ"]),
        ("D3", [LIGHT], M, ["ヒカリヒナ", "コウヨク", "ハクホウ"]),
        ("E3", [DARK], M, ["クロハネ", "ヨミガラス", "ヨミノオオガラス"]),
        ("F2", [AIR], M, ["テンクウワシ", "テンクウオウワシ"]),
        ("G1", [EARTH], M, ["スナウズラ"]),
        ("H1", [VOID], M, ["ホウキドリ"]),
        ("I1", [LIGHT], M, ["ヒムカイドリ"]),
    ],
    HORSE: [
        ("A3", [EARTH], M, ["ツチコマ", "イワノウマ", "ガンテツバ"]),
        ("A3", [LIGHT], M, ["ヒカリコマ", "ハクバ", "コウリンテンマ"]),
        ("BR", [FIRE, FIRE, FIRE, AIR], M, ["ヒノコマ", "ホムラバ", "カエンバ", "シップウバ"]),
        ("D3", [WATER], M, ["ミズコマ", "ナミノリバ", "カイオウバ"]),
        ("E3", [VOID], M, ["ウツロバ", "ムゲンバ", "ムゲンテンバ"]),
        ("F2", [DARK], M, ["コクバ", "コクテイバ"]),
        ("G1", [AIR], M, ["カゼコマ"]),
        ("H1", [EARTH], M, ["アレチバ"]),
        ("I1", [LIGHT], M, ["シンメイバ"]),
    ],
    BUFFALO: [
        ("A3", [EARTH], M, ["ウシコ", "ツチウシ", "ダイチギュウ"]),
        ("A3", [WATER], M, ["ミズウシコ", "ヌマウシ", "スイギュウオウ"]),
        ("BR", [FIRE, FIRE, FIRE, DARK], M, ["ヒウシコ", "ホムラギュウ", "バクエンギュウ", "コクエンギュウ"]),
        ("D3", [AIR], M, ["カゼウシコ", "ライギュウ", "テンライギュウ"]),
        ("E3", [LIGHT], M, ["ハクギュウ", "コウゴウギュウ", "テンコウギュウ"]),
        ("F2", [VOID], M, ["ムゴウギュウ", "タイコギュウ"]),
        ("G1", [EARTH], M, ["ノウシ"]),
        ("H1", [WATER], M, ["ヒョウギュウ"]),
        ("I1", [DARK], M, ["ヨミギュウ"]),
    ],
    SERPENT: [
        ("A3", [WATER], M, ["チビヘビ", "ミズチ", "ミズチオウ"]),
        ("A3", [DARK], M, ["クロヘビ", "ヨルマムシ", "コクジャ"]),
        ("BR", [EARTH, EARTH, EARTH, FIRE], M, ["ツチヘビ", "イワマムシ", "ガンジャ", "エンジャ"]),
        ("D3", [LIGHT], M, ["シロヘビ", "ハクジャ", "テンジャ"]),
        ("E3", [AIR], M, ["カゼオロチ", "ソラオロチ", "テンクウオロチ"]),
        ("F2", [FIRE], M, ["グレンオロチ", "ゴウエンオロチ"]),
        ("G1", [VOID], M, ["ヌケガラヘビ"]),
        ("H1", [WATER], M, ["シオヘビ"]),
        ("I1", [DARK], M, ["ヨミオロチ"]),
    ],
    DRAGON: [
        ("A3", [FIRE], M, ["ヒノコドラ", "カエンドラ", "ゴウカドラ"]),
        ("A3", [AIR], M, ["カゼノコドラ", "ソラドラ", "ハヤテリュウ"]),
        ("BR", [WATER, WATER, WATER, LIGHT], M, ["ミズノコドラ", "スイリュウ", "ソウスイリュウ", "コウスイリュウ"]),
        ("D3", [EARTH], M, ["イワノコドラ", "ガンリュウ", "ダイチリュウオウ"]),
        ("E3", [DARK], M, ["コクリュウ", "ヤミリュウオウ", "メツリュウ"]),
        ("F2", [LIGHT], M, ["ヒカリリュウ", "テンコウリュウオウ"]),
        ("G1", [VOID], M, ["トカゲドラ"]),
        ("H1", [FIRE], M, ["ヒクイドラ"]),
        ("I1", [AIR], M, ["アマカケリュウ"]),
    ],
    CAT: [
        ("A3", [LIGHT], M, ["ミケコ", "キンミケ", "コンジキミケ"]),
        ("A3", [DARK], M, ["クロコネコ", "カゲネコ", "ネコマタ"]),
        ("BR", [WATER, WATER, WATER, AIR], M, ["シズクネコ", "ナミネコ", "ウズシオネコ", "カザネコ"]),
        ("D3", [FIRE], M, ["ヒノコネコ", "カエンネコ", "ホムラビョウ"]),
        ("E3", [EARTH], M, ["イワヤマネコ", "ダイチビョウ", "ガイアビョウ"]),
        ("F2", [AIR], M, ["テンネコ", "テンクウネコオウ"]),
        ("G1", [VOID], M, ["ノラネコ"]),
        ("H1", [LIGHT], M, ["シロネコ"]),
        ("I1", [DARK], M, ["ヨミネコ"]),
    ],
    DEMIHUMAN: [
        ("A3", [FIRE], M_MALE, ["ヒノコビト", "ホムラビト", "エンブシ"]),
        ("A3", [WATER], M_FEMALE, ["ミズノコ", "ミナモノミコ", "ウミノヒメ"]),
        ("BR", [AIR, AIR, AIR, LIGHT], M_FEMALE, ["カゼノコ", "カゼツカイ", "アラシノミコ", "ヒカリノミコ"]),
        ("D3", [DARK], M_MALE, ["カゲノコ", "カゲボウシ", "ヤミノケンセイ"]),
        ("E3", [EARTH], M_GIANT, ["イワキョジン", "ダイチキョジン", "ガイアキョジン"]),
        ("F2", [LIGHT], M_FEMALE, ["セイジョ", "テンジョウヒメ"]),
        ("G1", [VOID], M_MALE, ["タビビト"]),
        ("H1", [WATER], M_GIANT, ["ヒョウキョジン"]),
        ("I1", [DARK], M_FEMALE, ["ヨミノヒメ"]),
    ],
}
CATEGORY_MODEL = {WOLF: M_WOLF, BIRD: M_BIRD, HORSE: M_HORSE, BUFFALO: M_BUFFALO, SERPENT: M_SERPENT,
                  DRAGON: M_DRAGON, CAT: M_WOLF, DEMIHUMAN: M_MALE}
# Cats share the four-legged models; their numbers start at 101 so they never meet a wolf's.
FIRST_MODEL_NUMBER = {CAT: 101}
MOVE_POWER = {WOLF: 70, BIRD: 85, HORSE: 90, BUFFALO: 45, SERPENT: 55, DRAGON: 75, CAT: 65, DEMIHUMAN: 60}
COST = {NORMAL: 3, RARE: 5, SRARE: 8, LEGENDARY: 12, SLEGENDARY: 18, ULEGENDARY: 24}
# (HP, AP, fight stat) at level 1 by rarity, and the category's leanings.
BASE = {NORMAL: (60, 12, 14), RARE: (75, 14, 17), SRARE: (90, 16, 20), LEGENDARY: (110, 18, 24),
        SLEGENDARY: (130, 20, 28), ULEGENDARY: (150, 22, 32)}
PROFILE = {  # HP, AP, Atk, Def, Spd, Wis, Gut
    WOLF: (1.0, 1.0, 1.2, 0.9, 1.2, 0.8, 1.0), BIRD: (0.85, 1.1, 1.0, 0.8, 1.4, 1.0, 0.9),
    HORSE: (1.0, 1.0, 1.0, 0.9, 1.3, 0.9, 1.1), BUFFALO: (1.3, 0.9, 1.1, 1.3, 0.7, 0.7, 1.2),
    SERPENT: (1.0, 1.1, 1.0, 1.0, 0.9, 1.2, 1.0), DRAGON: (1.2, 1.0, 1.3, 1.1, 0.9, 1.0, 1.1),
    CAT: (0.9, 1.1, 1.1, 0.8, 1.3, 1.1, 0.9), DEMIHUMAN: (1.0, 1.3, 0.9, 1.0, 1.0, 1.3, 1.0),
}
STARTERS = {WOLF: 30, BIRD: 37, HORSE: 59, DEMIHUMAN: 154}
SINGLES = ("G1", "H1", "I1")

# Build the kinds first; ids come after, since the starters keep fixed ids.
kinds = []
evolution_pairs = []  # (before kind index, after kind index)
for category in CATEGORIES:
    for family_index, (shape, elements, model_category, names) in enumerate(FAMILIES[category]):
        forms = SHAPES[shape]
        assert len(names) == len(forms), (category, names)
        model_category = CATEGORY_MODEL[category] if model_category is None else model_category
        first = len(kinds)
        for n, (rarity, sub, generation) in enumerate(forms):
            element = elements[n] if len(elements) > 1 else elements[0]
            kinds.append({
                "category": category, "family": family_index, "shape": shape, "stage": n, "rarity": rarity,
                "sub": sub, "generation": generation, "element": element, "model_category": model_category,
                "name": names[n], "last": n == len(forms) - 1 or (shape == "BR" and n >= 2),
            })
        if shape == "BR":
            evolution_pairs += [(first, first + 1), (first + 1, first + 2), (first + 1, first + 3)]
        else:
            evolution_pairs += [(first + n, first + n + 1) for n in range(len(forms) - 1)]

starter_kinds = {}
for i, kind in enumerate(kinds):
    if kind["category"] in STARTERS and kind["category"] not in starter_kinds and kind["shape"] == "A3":
        starter_kinds[kind["category"]] = i
reserved = set(STARTERS.values())
next_id = 1
for i, kind in enumerate(kinds):
    if i in starter_kinds.values():
        kind["id"] = STARTERS[kind["category"]]
        continue
    while next_id in reserved:
        next_id += 1
    kind["id"] = next_id
    next_id += 1

model_numbers = {}


def model_number(kind):
    key = (kind["model_category"], kind["generation"])
    number = model_numbers.get(key, FIRST_MODEL_NUMBER.get(kind["category"], 1) - 1) + 1
    if kind["category"] == CAT:
        number = max(number, FIRST_MODEL_NUMBER[CAT])
    model_numbers[key] = number
    return number


def first_learnable(candidates, aptitude, taken):
    for skill_id in candidates:
        if ACTIVE_BY_ID[skill_id]["techniqueType"] in aptitude and skill_id not in taken:
            return skill_id
    raise AssertionError("no learnable skill among %s" % candidates)


ACTIVE_COUNT = {NORMAL: 2, RARE: 3, SRARE: 3, LEGENDARY: 4, SLEGENDARY: 4, ULEGENDARY: 5}
PASSIVE_COUNT = {NORMAL: 1, RARE: 1, SRARE: 2, LEGENDARY: 2, SLEGENDARY: 3, ULEGENDARY: 3}

monsters = []
for i, kind in enumerate(kinds):
    category, rarity, element, sub = kind["category"], kind["rarity"], kind["element"], kind["sub"]
    techniques, plain, preferred, aoe = APTITUDE[category]
    if category == DEMIHUMAN:
        plain = {M_MALE: KICK, M_FEMALE: WESTERN, M_GIANT: TACKLE}[kind["model_category"]]
    aptitude = set(techniques) | {OTHER}
    rarity_row = RARITY[(rarity, sub)]

    # Active skills: a plain attack, an element attack, then support, an attack on every enemy, and
    # one more for the mightiest.
    actives = [plain_attack_id(plain)]
    if element == VOID:
        actives.append(plain_attack_id(next(t for t in preferred + techniques if t != plain)))
    else:
        actives.append(element_attack_id(element, next(t for t in preferred if t in aptitude)))
    count = ACTIVE_COUNT[rarity]
    if count >= 3:
        actives.append(first_learnable(SUPPORT_BY_ELEMENT[element], aptitude, actives))
    if count >= 4:
        actives.append(aoe_attack_id(element, aoe))
    if count >= 5:
        actives.append(first_learnable(SPECIAL_EXTRA, aptitude, actives))
    assert len(actives) <= rarity_row[2]

    # Passive skills: the element's (or, for the plain Void singles, the composition material's),
    # the category's, then one of the rare ones.
    if kind["shape"] == "G1":
        passives = [32]
    elif element == VOID:
        passives = [5]
    else:
        passives = [ELEMENT_BONUS_IDS[element]]
    if PASSIVE_COUNT[rarity] >= 2:
        passives.append(CATEGORY_PASSIVE[category])
    if PASSIVE_COUNT[rarity] >= 3:
        passives.append(RARE_PASSIVES[(category + kind["family"]) % len(RARE_PASSIVES)])
    assert len(passives) <= rarity_row[3] and len(set(passives)) == len(passives)

    # Limit-over parameters, read by the rarity's incentive of each step.
    params = []
    for incentive in rarity_row[10]:
        if incentive == CD:
            params.append(1 if rarity <= RARE else 2)
        elif incentive == AAK:
            params.append(first_learnable(LIMIT_OVER_ACTIVE, aptitude, actives))
        elif incentive == APK:
            params.append(next(p for p in LIMIT_OVER_PASSIVE if p not in passives))
        else:
            params.append(0)

    base_hp, base_ap, base_stat = BASE[rarity]
    profile = PROFILE[category]
    wobble = (kind["id"] * 7) % 5 - 2
    max_level = rarity_row[13]
    number = model_number(kind)
    if kind["shape"] in SINGLES:
        stage = 2 if rarity >= LEGENDARY else 1
    else:
        stage = 2 if kind["last"] else (0 if kind["generation"] == CHILD else 1)
    trait = CATEGORY_TRAIT[category][stage if rarity < SLEGENDARY else 2]
    monsters.append({
        "monsterID": kind["id"],
        "name": kind["name"],
        "description": ("%s%s。%s" % (ELEMENT_PHRASE[element], CATEGORY_WORD[category], trait) if kind["shape"] in SINGLES
                        else "%s%sの%s。%s" % (ELEMENT_PHRASE[element], CATEGORY_WORD[category], STAGE_WORD[stage], trait)),
        "monsterCategory": category,
        "monsterSubCategory": kind["family"] + 1,
        "modelID": kind["model_category"] * 100000 + kind["generation"] * 10000 + number,
        "modelName": "%s_%s%04d" % (MODEL_LABELS[kind["model_category"]], GENERATION_LABELS[kind["generation"]], number),
        "rarity": rarity,
        "subRarity": sub,
        "personalityID": NORMAL_PERSONALITIES[(category * 5 + kind["family"] * 3 + kind["stage"]) % 12],
        "movePower": MOVE_POWER[category] + 2 * rarity + wobble,
        "moveCostID": MOVE_TYPE[category],
        "maxLevel": max_level,
        "element": element,
        "cost": COST[rarity] + (kind["id"] % 3) - (1 if kind["generation"] == CHILD else 0),
        "baseHP": int(base_hp * profile[0]) + wobble * 2,
        "baseAP": int(base_ap * profile[1]),
        "baseAtk": int(base_stat * profile[2]) + wobble,
        "baseDef": int(base_stat * profile[3]) - wobble,
        "baseSpd": int(base_stat * profile[4]),
        "baseWis": int(base_stat * profile[5]),
        "baseGut": int(base_stat * profile[6]),
        # About five and a half times the level-1 stats at the maximum level.
        "growthParam0": round(5.5 ** (1.0 / (max_level - 1)), 4),
        "growthParam1": 1.01,
        "activeSkillIDList": actives + [-1] * (6 - len(actives)),
        # The first (plain) attack of a monster can never be fed away.
        "activeSkillLockList": [n == 0 for n in range(6)],
        "passiveSkillIDList": passives + [-1] * (6 - len(passives)),
        "passiveSkillLockList": [False] * 6,
        "techniqueAptitudeIDList": [t in aptitude for t in range(15)],
        "limitOverIncentiveParamList": params,
        "limitOverIncentiveHP": 10 + 10 * rarity,
        "limitOverIncentiveAP": 2 + rarity,
        "limitOverIncentiveAtk": 3 + rarity,
        "limitOverIncentiveDef": 3 + rarity,
        "limitOverIncentiveSpd": 2 + rarity,
        "limitOverIncentiveWis": 3 + rarity,
        "limitOverIncentiveGut": 2 + rarity,
    })
monsters.sort(key=lambda m: m["monsterID"])

# Evolution paths and their materials: the element's material of the grade of the rarity evolved
# from, and from Rare up the grade below as well.
EVOLUTION_PRICE = {NORMAL: 1000, RARE: 3000, SRARE: 10000, LEGENDARY: 30000, SLEGENDARY: 100000}
evolutions = []
evolution_materials = []
for before, after in sorted(evolution_pairs, key=lambda p: (kinds[p[0]]["id"], kinds[p[1]]["id"])):
    b, a = kinds[before], kinds[after]
    evolution_id = len(evolutions) + 1
    evolutions.append({"monsterEvolutionID": evolution_id, "beforeMonsterID": b["id"], "afterMonsterID": a["id"],
                       "price": EVOLUTION_PRICE[b["rarity"]]})
    grade = b["rarity"]
    needs = [(evolution_item_id(a["element"], grade), 3 + grade)]
    if grade >= 1:
        needs.append((evolution_item_id(a["element"], grade - 1), 5))
    if a["element"] != b["element"]:
        needs.append((evolution_item_id(b["element"], grade), 2))
    for item_id, num in needs:
        evolution_materials.append({"monsterEvolutionMaterialID": len(evolution_materials) + 1,
                                    "monsterEvolutionID": evolution_id, "materialID": item_id, "materialNum": num})

# --- Voices --------------------------------------------------------------------------------------
# Each voice is the sound effect "BATTLE_VOICE_<kind>_<generation><family>" of the sound master that
# the client carries (content/Test/Data/SoundSEMast.json, the Sound set's source too). Demi-humans
# have no voices.
# (motion state, sub-state, kind): appearing, damage, death, three attacks, and eating: favourite
# and liked feeds are happy, neutral ones neutral, disliked and hated ones hateful.
VOICES = [(APPEAR, 0, "APPEAR"), (DAMAGE, 0, "DAMAGE"), (DAMAGE, 2, "DEATH"), (ATTACK, 0, "ATTACK00"),
          (ATTACK, 1, "ATTACK01"), (ATTACK, 2, "ATTACK02"), (EAT, 0, "FOOD_HAPPY"), (EAT, 1, "FOOD_HAPPY"),
          (EAT, 2, "FOOD_NEUTRAL"), (EAT, 3, "FOOD_HATE"), (EAT, 4, "FOOD_HATE")]
VOICE_FAMILY = {0: "WO", 1: "BD", 2: "HR", 3: "BF", 4: "WV", 5: "DR", 6: "CA"}  # by eMonsterCategory
VOICE_GENERATION = {0: "AD", 1: "CH"}
with open(genlib.source_path("content", "Test", "Data", "SoundSEMast.json"), encoding="utf-8") as f:
    SE_ID = {se["soundName"]: se["soundID"] for se in json.load(f)}
motion_sounds = []
for category, model_category, generation in sorted({(k["category"], k["model_category"], k["generation"])
                                                    for k in kinds}):
    if category not in VOICE_FAMILY:
        continue
    for state, sub_state, kind in VOICES:
        sound_id = SE_ID["BATTLE_VOICE_%s_%s%s" % (kind, VOICE_GENERATION[generation], VOICE_FAMILY[category])]
        motion_sounds.append({"monsterCategory": category, "monsterModelCategory": model_category,
                              "monsterGeneration": generation, "monsterMotionState": state,
                              "monsterMotionSubState": sub_state, "soundID": sound_id})

# --- Checks of the whole set ---------------------------------------------------------------------

assert len(monsters) >= 160 and len({m["monsterID"] for m in monsters}) == len(monsters)
for starter in STARTERS.values():
    m = next(m for m in monsters if m["monsterID"] == starter)
    assert m["rarity"] == NORMAL and m["modelName"][3:5] == "ch", m
assert {m["rarity"] for m in monsters} == set(range(6)) and {m["element"] for m in monsters} == set(ELEMENTS)
assert {m["monsterCategory"] for m in monsters} == set(CATEGORIES)
assert len({s["activeSkillID"] for s in active_skills}) == len(active_skills)
assert set(range(151, 171)) | set(range(191, 198)) <= set(ACTIVE_BY_ID)
assert set(range(1, 21)) <= {s["passiveSkillID"] for s in passive_skills}
assert not (set(ACTIVE_BY_ID) & {s["passiveSkillID"] for s in passive_skills})
assert all(400001 <= m["materialID"] <= 400050 for m in evolution_materials)
for m in monsters:
    for skill_id in m["activeSkillIDList"]:
        assert skill_id == -1 or m["techniqueAptitudeIDList"][ACTIVE_BY_ID[skill_id]["techniqueType"]], m["monsterID"]

# --- Output --------------------------------------------------------------------------------------

genlib.write_master_set(genlib.out_path("devdata", "master", "Monster.json"), [
    ("activeSkillEffectMasterInfoList", active_effects),
    ("activeSkillGrowthMasterInfoList", active_growth),
    ("activeSkillMasterInfoList", active_skills),
    ("monsterBuffMasterInfoList", buffs),
    ("monsterCategoryPreferenceMasterInfoList", category_preferences),
    ("monsterCompositionResultMasterInfoList", composition_results),
    ("monsterDescriptionViewMasterInfoList", description_views),
    ("monsterEvolutionMasterInfoList", evolutions),
    ("monsterEvolutionMaterialMasterInfoList", evolution_materials),
    ("monsterEvolutionViewMasterInfoList", evolution_views),
    ("monsterFeedPreferenceMasterInfoList", feed_preferences),
    ("monsterMasterInfoList", monsters),
    ("monsterModelMasterInfoList", models),
    ("monsterMotionSoundMasterInfoList", motion_sounds),
    ("monsterMoveCostMasterInfoList", move_costs),
    ("monsterMoveDamageMasterInfoList", move_damages),
    ("monsterPersonalityMasterInfoList", personalities),
    ("monsterRarityMasterInfoList", rarities),
    ("monsterRarityLevelUpExpMasterInfoList", level_up_exp),
    ("monsterRarityCostDownBuddyExpMasterInfoList", cost_down_exp),
    ("passiveSkillEffectMasterInfoList", passive_effects),
    ("passiveSkillGrowthMasterInfoList", passive_growth),
    ("passiveSkillMasterInfoList", passive_skills),
])
