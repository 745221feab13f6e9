#!/usr/bin/env python3
"""Writes the seeds of the item-use fuzz target (fuzz/seeds/item_use). Run
once by hand from the repository's top folder; the output is committed.

The target reads its input from the front (see fuzz/item_use.cpp): the
flags (1 battle, 2 tournament server, 4 cross server, 8 in a team, 16 the
team's leader, 32 quiz running, 64 riding), the scene's map and the own map
(16-bit little-endian), the war kind, the battle map (16-bit), the safe-zone
row, the attribute-weapon flags, the clay-doll value (16-bit), the two
status bytes; then records: 0 bag slot, 1 item record, 2 role values,
3 press, 4 active effect, 5 answer, 6 world state (coach, boat, scene mode,
organisation, sect, the guardian slots, the jade and merchant-item flags,
the money lock, the weapon, a basic skill, a profession, an advanced-skill
record, an ancient-weapon entry), 7 record extras (class, socket value)."""
import os
import struct


def header(flags=0, scene=1000, own=1000, war=0, battle_map=0, safe=0, weapons=0, clay=0, look=1, battle_look=1):
    return struct.pack("<BHHBHBBHBB", flags, scene, own, war, battle_map, safe, weapons, clay, look, battle_look)


def bag(bag_no, slot, item, second=1, third=200, state=0):
    return struct.pack("<BBHHHBB", 0, bag_no, slot, item, second, third, state)


def record(k, number, category, use_kind=0, use_value=0, place=0, eff1=0, eff2=0, eff2_value=0, plus174=0):
    return struct.pack("<BBHBBIBHHbH", 1, k, number, category, use_kind, use_value, place, eff1, eff2, eff2_value,
                       plus174)


def role(coma=0, c10=0, c12=0, points=20000, essence=100, max_essence=120, spirit=90, max_spirit=90, literacy=80,
         combat=12000000, satiety=0, pet=0, flags=0, killing=0, pk=0, art=1201, level=30):
    return struct.pack("<BBBBHHHHHHIBBBiBHH", 2, coma, c10, c12, points, essence, max_essence, spirit, max_spirit,
                       literacy, combat, satiety, pet, flags, killing, pk, art, level)


def press(slot, tab, x=300, y=250, first_row=None, cell=None):
    row = slot // 5 if first_row is None else first_row
    return struct.pack("<BBBihh", 3, slot % 5 if cell is None else cell, tab, row, x, y)


def effect(effect_id, remaining=600):
    return struct.pack("<BBH", 4, effect_id, remaining)


def answer(ok=True):
    return struct.pack("<BB", 5, 0 if ok else 1)


def use(item, category, slot=0, bag_no=3, k=0, **fields):
    """An item with its record in a bag slot, pressed."""
    return record(k, item, category, **fields) + bag(bag_no, slot, item) + press(slot, bag_no)


def world(coach=0, boat=0, scene_mode=0, org=0, sect=0, g1=0, o1=0, g2=0, o2=0, current=0, jade=0,
          merchant_flag=0, money_lock=0, weapon=0, weapon_second=0, basic=0, basic_level=0, work=0, work_level=0,
          advanced=0, grade=0, skill_kind=0, skill_level=0, ancient=0, ancient_item=0, ancient_serial=0):
    return struct.pack("<BHBBHHBBBBBBBBHHBHBHHBBHBHH", 6, coach, boat, scene_mode, org, sect, g1, o1, g2, o2, current,
                       jade, merchant_flag, money_lock, weapon, weapon_second, basic, basic_level, work, work_level,
                       advanced, grade, skill_kind, skill_level, ancient, ancient_item, ancient_serial)


def extras(k, cls, socket):
    return struct.pack("<BBBI", 7, k, cls, socket)


def uses(numbers, category=20, bag_no=3, first_k=0, first_slot=0, second=1, state=0, times=1):
    """Several items, each with its record (k from first_k) in its own slot, each pressed `times`."""
    out = b""
    for n, item in enumerate(numbers):
        k, slot = first_k + n, first_slot + n
        out += record(k, item, category) + bag(bag_no, slot, item, second=second, state=state)
        out += press(slot, bag_no) * times
    return out


def span(first, last):
    return list(range(first, last + 1))


MAP_TOOLS = [45001, 45007, 45010, 45014, 45018, 45021, 45023, 45026] + span(45033, 45040) + \
    [45214, 45269, 45321, 45401, 45403, 45408, 45421, 45423, 45428]
THROWN = [58109, 58465, 58107]
TOKENS = [58011, 48019, 58425, 31161, 63018, 63020, 63022, 63021, 63019, 37268]
KEYS = [(37158, 37156), (37257, 37156), (37198, 37197), (37199, 37197), (37333, 37197), (37254, 37255)]
GUARDIAN_ITEMS = [37162, 37163] + span(37186, 37191) + [37284, 37338]
# Socket candidates: the bag-1 pieces and the bag-2 pieces the lists read.
SOCKET_PIECES_1 = [34361, 34382, 34403, 34421, 34443, 34462]
SOCKET_PIECES_2 = [34481, 34508, 34681, 34888]


def socket_seed(level_field):
    """The three socket items over candidates whose second word has the one level field set."""
    second = 1 << (4 + 4 * level_field)
    out = header() + role()
    k = 0
    for n, piece in enumerate(SOCKET_PIECES_1):
        out += record(k, piece, 6, place=6) + bag(1, n, piece, second=second)
        k += 1
    for n, piece in enumerate(SOCKET_PIECES_2):
        out += record(k, piece, 12) + bag(2, n, piece, second=second)
        k += 1
    # A socketable item (class 11 with a socket value) beside them.
    out += record(k, 65390, 6) + extras(k, 11, 0x0102) + bag(1, 10, 65390, second=second)
    k += 1
    return out + uses([37159, 37160, 37161], first_k=k)


FAMILY_SEEDS = {
    # Work tools: each map allows only its own; elsewhere all aim; the work
    # tools need an advanced skill and no work group.
    "tools_map_9122": header(scene=9122, own=9122) + role() + uses(MAP_TOOLS, category=35),
    "tools_map_9123": header(scene=9123, own=9123) + role() + uses(MAP_TOOLS, category=35),
    "tools_elsewhere": header() + role() + world(work=9, advanced=10) + uses(MAP_TOOLS, category=35),
    "tools_targeted": header() + role() + uses([45003, 45004, 45009, 45012, 45013, 45019, 45022, 45025], category=35),
    "tools_recipes": header() + role() + world(basic=8, basic_level=60) + uses(
        [45006, 45020, 45011, 45024, 45017, 45031, 40145, 45230, 45415, 45440], category=35),
    "tools_poison_low": header() + role() + world(basic=8, basic_level=19) + uses([45031, 45016, 45030], category=35)
    + answer(True),
    "tools_devil": header() + role() + world(basic=8, basic_level=20) + uses([45030, 45016], category=35)
    + answer(True) + press(0, 3),
    "tools_devil_battle": header(flags=1, war=1) + role() + use(45030, 35),
    "tools_devil_battle_kind6": header(flags=1, war=6) + role() + use(45030, 35),
    "tools_advanced": header() + role() + world(work=0, advanced=5) + uses(
        [45205, 45402, 45404, 45409, 45412, 45414, 45418, 45419, 45406, 45303, 45437], category=35),
    "tools_advanced_missing": header() + role() + world(work=3, advanced=5) + uses([45404, 45419, 45418], category=35),
    "tools_restore_click": header() + role() + world(work=1, advanced=5) + uses(
        [45227, 45233, 45416, 45436, 45307, 45359], category=35),
    "tools_survey": header() + role() + world(work=5, advanced=5) + uses(
        [45201, 45202, 45203, 45206, 45210, 45221, 45265, 45317, 45330], category=35),
    "tools_survey_ferry": header() + role() + world(coach=501, work=5, advanced=5) + uses([45201, 45210], category=35),
    "tools_gathering": header() + role() + world(work=5, advanced=5) + uses(
        [45204, 45211, 45251, 45259, 45302, 45354], category=35),
    "tools_work_group": header(flags=8) + role() + world(work=5, advanced=5) + uses([45201, 45401], category=35),
    "tools_fire": header() + role() + uses([45028, 45029, 45032, 58256], category=35),
    "tools_fire_coach": header() + role() + world(coach=301) + uses([45028, 45029], category=35),
    "tools_materials": header() + role() + uses([44201, 44211, 44231, 55001, 55040], category=34, bag_no=4),
    "tools_seeds": header() + role() + world(grade=1, skill_kind=9, skill_level=40) + uses(
        [59601, 59605, 59634, 59667], category=34, bag_no=4),
    "tools_seeds_unskilled": header() + role() + uses([59605, 59696], category=34, bag_no=4),
    "tools_farm": header() + role() + world(work=8, work_level=4) + uses([44232, 44234], category=34, bag_no=4),
    "tools_farm_org": header() + role() + world(org=12, work=8, work_level=5) + uses([44232, 44234], category=34,
                                                                                      bag_no=4),
    "tools_lists": header() + role() + world(basic=9, basic_level=80, sect=19) + uses(
        [48033, 58099, 58098, 58384, 58257, 37148]),
    "tools_lists_other_sect": header() + role() + world(sect=12) + uses([58098, 58099]),
    "tools_category_34": header() + role() + world(work=8, advanced=3) + uses(span(16121, 16125), category=34,
                                                                               bag_no=4),
    "tools_category_34_unskilled": header() + role() + use(16123, 34, bag_no=4),
    # Throwing items in each blocking state: free, riding, a coach, at sea,
    # another scene mode.
    "thrown_free": header() + role() + uses(THROWN),
    "thrown_riding": header(flags=64) + role() + uses(THROWN),
    "thrown_coach": header() + role() + world(coach=301) + uses(THROWN),
    "thrown_sea": header() + role() + world(boat=7) + uses(THROWN),
    "thrown_scene_mode": header() + role() + world(scene_mode=2) + uses(THROWN),
    # Map effects, fireworks, cursors, texts and travel.
    "map_effects": header() + role() + uses([31062, 31080, 40774, 40917, 58110, 40787, 37130, 58422, 58643]),
    "fireworks": header() + role() + uses([37007, 37011, 37013, 37380, 40992, 58215, 58590, 58464]),
    "fireworks_battle": header(flags=1, war=1) + role() + uses([37007, 37012, 48021, 63534, 58276, 58204, 40420]),
    "firework_text": header() + role() + use(37012, 20) + answer(True),
    "wish": header() + role() + use(58108, 20) + answer(True),
    "find_person": header() + role() + use(48021, 20) + answer(True),
    "hunt": header() + role() + use(48036, 20) + answer(True),
    "snow_sand_no_org": header() + role() + uses([63012, 58106]),
    "snow_sand_org": header() + role() + world(org=7) + uses([63012, 58106]),
    "teleports": header() + role() + uses([48022, 58117, 58118, 63534, 58276, 63063, 58204, 41004]),
    "teleports_team": header(flags=8) + role() + uses([63534]),
    "arena_map_bag": header(scene=1744, own=1744) + role() + uses([58276, 48012]),
    "beggars_field": header(own=3000) + role() + world(sect=26) + use(40420, 20),
    "beggars_town": header(own=3005) + role() + world(sect=26) + use(40420, 20),
    "beggars_other": header() + role() + world(sect=12) + use(40420, 20),
    "ship_captain": header() + role() + world(boat=1) + uses([58212, 48009]),
    "ship_passenger": header() + role() + world(boat=9) + uses([58212, 48009]),
    # Keys with and without their boxes, answered; every token.
    "keys_with_boxes": header() + role() + b"".join(
        record(2 * n, key, 20) + record(2 * n + 1, box, 20) + bag(3, 2 * n, key) + bag(3, 2 * n + 1, box)
        + press(2 * n, 3) + answer(True) for n, (key, box) in enumerate(KEYS)),
    "keys_without_boxes": header() + role() + uses([key for key, _ in KEYS]),
    "keys_cancelled": header() + role() + record(0, 37198, 20) + record(1, 37197, 20) + bag(3, 0, 37198)
    + bag(3, 1, 37197) + press(0, 3) + answer(False),
    "tokens": header() + role() + uses(TOKENS),
    "tokens_twice": header() + role() + uses(TOKENS[:3], times=2),
    "rewards": header() + role() + uses([58006, 58116, 58136, 58006, 58100, 37509, 58449, 37122]),
    "rewards_battle": header(flags=1, war=1) + role() + uses([37122, 37123, 37124, 48013, 48014]),
    "team_items_leader": header(flags=8 | 16) + role() + uses([48013, 48014]),
    "team_items_member": header(flags=8) + role() + uses([48013, 48014]),
    "doll_cart": header() + role() + record(0, 58526, 20) + record(1, 40270, 20) + bag(3, 0, 58526)
    + b"".join(bag(3, 1 + n, 40270) for n in range(20)) + press(0, 3) + answer(True),
    "doll_cart_19": header() + role() + record(0, 58526, 20) + record(1, 40270, 20) + bag(3, 0, 58526)
    + b"".join(bag(3, 1 + n, 40270) for n in range(19)) + press(0, 3),
    "normal_form": header() + role() + uses(span(37309, 37313)),
    "normal_form_cross_server": header(flags=4) + role() + uses([37309]),
    # Guardian slots in every state.
    "guardians_empty": header() + role() + uses(GUARDIAN_ITEMS),
    "guardians_slot1": header() + role() + world(g1=3) + uses(GUARDIAN_ITEMS),
    "guardians_both": header() + role() + world(g1=1, g2=3) + uses(GUARDIAN_ITEMS),
    "guardians_offered": header() + role() + world(g1=1, o1=1, g2=3, o2=1, current=2) + uses(GUARDIAN_ITEMS),
    "guardians_slot2_offered": header() + role() + world(g2=3, o2=1) + uses([37188, 37189]),
    "guardians_battle": header(flags=1, war=1) + role() + world(g1=2) + uses(GUARDIAN_ITEMS),
    "guardians_tournament": header(flags=2) + role() + world(g1=2) + uses([37162, 37163]),
    # Organisation, graduation, gifts, cards, merchants, costumes.
    "org_items": header() + role() + world(org=3) + uses([37152, 37153, 37154, 37155]),
    "org_items_none": header() + role() + uses([37152]),
    "graduation_no_sect": header() + role() + uses([33719, 63589]),
    "graduation_player_sect": header() + role() + world(sect=50) + uses([33719, 63589]) + answer(True),
    "graduation_sect_100": header() + role() + world(sect=100) + uses([33719, 63589]) + answer(True),
    "graduation_npc_sect": header() + role() + world(sect=150) + uses([33719, 63589]) + answer(True),
    "graduation_merchant": header(look=12) + role() + world(sect=50) + uses([33719]),
    "flowers": header() + role() + uses([40304, 40305, 40306, 58509, 40497, 40498, 40759]),
    "flowers_locked": header() + role() + uses([40305, 40497, 40759], state=2),
    "face_change_token": header() + role() + record(0, 40759, 20) + record(1, 40785, 20) + bag(3, 0, 40759)
    + bag(3, 1, 40785) + press(0, 3),
    "cards_services": header() + role() + uses([37125, 58423, 37125, 58518, 58519, 48012, 48015]),
    "cards_services_battle": header(flags=1, war=1) + role() + uses([37125, 58518, 58519, 48012]),
    "bank_money_locked": header() + role() + world(money_lock=1) + uses([48012]),
    "merchant_items": header(battle_look=140) + role() + uses([58593, 58641, 58641, 63065, 58638, 63023, 63583]),
    "merchant_items_flag": header(look=12, battle_look=12) + role() + world(merchant_flag=1) + uses(
        [58593, 58641, 63065]),
    "merchant_items_none": header() + role() + uses([58593, 58641, 63065, 58638, 63522]),
    "merchant_belt": header(look=12) + role() + record(0, 63065, 20) + bag(3, 0, 63065) + press(0, 3),
    "list_item_63036": header() + role() + record(0, 63036, 20) + bag(3, 12, 63036, third=7) + press(12, 3),
    "costumes": header() + role() + uses([48018] + span(58012, 58016)),
    "pet_item": header() + role(pet=1) + uses([29017]) + role(pet=0) + press(0, 3),
    # Socket levels: each level field set alone, and all three.
    "socket_level_low": socket_seed(0),
    "socket_level_middle": socket_seed(1),
    "socket_level_high": socket_seed(2),
    "grades_and_holes": header() + role() + record(0, 11001, 6, place=6) + bag(1, 0, 11001) + uses(
        span(37395, 37401) + [37402, 58513], first_k=1),
    "doubling": header() + role() + b"".join(record(n, 44300 + n, 34) + bag(4, n, 44300 + n) for n in range(30))
    + bag(4, 30, 44300) + uses([58535], first_k=30, first_slot=0),
    "doubling_battle": header(flags=1, war=1) + role() + uses([58535]),
    "ancient_weapon": header() + role() + world(weapon=11180, weapon_second=77, ancient=1, ancient_item=11180,
                                                ancient_serial=77) + uses(span(37111, 37116) + [44097])
    + answer(True),
    "ancient_weapon_entry_25": header() + role() + world(weapon=11181, weapon_second=5, ancient=25,
                                                         ancient_item=11181, ancient_serial=5) + uses([37111, 44097]),
    "ancient_weapon_missing": header() + role() + uses(span(37111, 37116) + [44097, 44069, 44048]),
    "raised_weapon": header() + role() + world(weapon=15903) + uses([44069, 44087], category=34, bag_no=4),
    "weapon_choices": header() + role() + uses(span(37407, 37417) + [37419, 37512, 37300, 37136, 37137, 63011]),
    "timed_use": header() + role() + uses([40386], times=2) + uses([37180, 41014], first_k=1, first_slot=1),
    "repair_boxes": header() + role() + uses([48030, 48031, 48041, 58536, 58537]),
    "jade": header() + role() + uses([48034, 48037, 58636, 63064]),
    "jade_flag": header() + role() + world(jade=1) + uses([48034, 63064]),
}


SEEDS = {
    # Plain uses by category, and the food whose satiety would pass 100.
    "medicine": header() + role() + use(28001, 18),
    "food": header() + role() + use(31005, 21, eff1=40, eff2=52, eff2_value=30),
    "food_full": header() + role(satiety=80) + use(31005, 21, eff1=40, eff2=52, eff2_value=30),
    "medicine_battle": header(flags=1, war=1) + role() + use(28001, 18),
    "medicine_battle_group": header(flags=1, war=12, battle_map=9602) + role() + use(28001, 19),
    "bodyguard_battle": header(flags=1, war=3) + role() + use(28100, 38),
    # Elixirs, pills with a flag or a counter, timers.
    "elixir": header() + role() + use(28254, 20),
    "elixir_twice": header() + role() + use(28254, 20) + press(0, 3),
    "sun_pill": header() + role() + use(28216, 20),
    "counted_pills": header() + role() + use(28219, 20) + press(0, 3) + press(0, 3),
    "sun_elixir_war": header(flags=1, war=6) + role() + use(28249, 20),
    "timer_pill": header() + role() + use(28202, 20) + press(0, 3),
    "quick_points": header() + role(points=500) + use(63555, 20),
    # Books and study-point stores.
    "manual_ok": header() + role() + use(58264, 31) + answer(True),
    "manual_cancel": header() + role() + use(58264, 31) + answer(False),
    "manual_few_points": header() + role(points=9999) + use(58264, 31),
    "book": header() + role() + use(57701, 31, plus174=1201),
    "book_no_art": header() + role(art=0, level=0) + use(57701, 31, plus174=1201),
    "book_top_level": header() + role(level=200) + use(57701, 31, plus174=1201),
    "book_battle": header(flags=1, war=1) + role() + use(57701, 31, plus174=1201),
    "secret_book": header() + role() + use(33612, 31),
    # Equipment: put on, refused in a battle with an attribute weapon, on the
    # uniform maps, on the tournament server, a uniform on the cross server.
    "helmet": header() + role() + use(1003, 1, bag_no=1, place=1),
    "helmet_attribute_weapon": header(flags=1, war=1, weapons=4) + role() + use(1003, 1, bag_no=1, place=1),
    "uniform_map": header(scene=1744, own=1744) + role() + use(1003, 1, bag_no=1, place=1),
    "uniform_gear": header(scene=1744, own=1744) + role() + use(11128, 1, bag_no=1, place=1),
    "tournament_gear": header(flags=2) + role() + use(11176, 1, bag_no=1, place=1),
    "cross_server_uniform": header(flags=4) + role() + use(11177, 2, bag_no=2, place=2),
    # Entry refusals.
    "closed_scene": header(scene=6457) + role() + use(28001, 18),
    "quiz": header(flags=32, scene=1300) + role() + use(28001, 18),
    "locked": header() + role() + record(0, 28001, 18) + bag(3, 0, 28001, state=2) + press(0, 3),
    "tool_in_use": header() + role() + record(0, 28001, 18) + bag(3, 0, 28001, state=4) + press(0, 3),
    "jail": header(own=1802) + role() + use(28001, 18),
    "merchant": header(look=12) + role() + use(56001, 31),
    "clay_doll": header(flags=1, war=1, clay=58603) + role() + use(28001, 18),
    "coma": header() + role(coma=31) + use(28001, 18),
    "war_kind_25": header(flags=1, war=25) + role() + use(48016, 20),
    "no_record": header() + role() + bag(3, 0, 40001) + press(0, 3),
    # Gate, shrine, effect items, filters.
    "team_member": header(flags=8) + role() + use(48013, 20),
    "team_item": header(flags=8) + role() + use(58521, 20),
    "plain_and_hide": header() + role() + use(28409, 20),
    "shrine": header(own=2807) + role() + use(33780, 20),
    "effect_plain": header() + role() + use(63100, 20, use_kind=6, use_value=4),
    "effect_active": header() + role() + effect(1) + use(63100, 20, use_kind=6, use_value=1) + answer(True),
    "effect_practice": header() + role() + use(63100, 20, use_kind=6, use_value=3),
    "effect_missing": header() + role() + use(63100, 20, use_kind=6, use_value=99),
    "pet_food": header() + role(pet=1) + use(40788, 20) + answer(True),
    "pet_mode": header() + role() + use(63026, 20),
    "requirement_flag": header() + role(flags=0) + use(31701, 20),
    "work_tool_team": header(flags=8) + role() + use(45201, 34, bag_no=4),
    "load_pack": header() + role() + use(37174, 20),
    # Categories 6, 25, 30, 44 and the use kinds of stage 9.
    "hidden_weapon_safe_zone": header(flags=1, war=5, safe=95) + role() + use(16001, 6),
    "hidden_weapon": header(flags=1, war=1) + role() + use(16001, 6),
    "kind25_item": header() + role() + use(35041, 25),
    "limited_item": header() + role() + use(37307, 30),
    "card_set": header() + role() + use(55001, 44),
    "pet_card": header() + role() + use(54001, 44),
    "slot_machine": header() + role() + use(37900, 20, use_kind=1, use_value=3),
    "exchange_list": header() + role() + use(37901, 20, use_kind=1, use_value=4),
    "use_kind_plain": header() + role() + use(37902, 20, use_kind=1, use_value=9),
    # Cells past a bag, bags outside 1..4, rows far down.
    "cell_bounds": header() + role() + bag(3, 514, 28001) + record(0, 28001, 18) + press(514, 3)
    + press(0, 0) + press(0, 5) + press(0, 255) + press(0, 3, first_row=103) + press(0, 3, first_row=-1)
    + press(0, 3, first_row=0x7FFFFFFF) + press(0, 3, cell=19, first_row=99),
    # Several items and records in one input.
    "mixed": header() + role() + record(0, 28001, 18) + record(1, 31005, 21, eff1=40, eff2=52, eff2_value=30)
    + record(2, 28254, 20) + record(3, 1003, 1, place=1) + bag(3, 0, 28001) + bag(3, 1, 31005) + bag(3, 2, 28254)
    + bag(1, 0, 1003) + press(0, 3) + press(1, 3) + press(2, 3) + press(0, 1),
}

SEEDS.update(FAMILY_SEEDS)


def main():
    out = "fuzz/seeds/item_use"
    os.makedirs(out, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
