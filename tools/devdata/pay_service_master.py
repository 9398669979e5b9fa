#!/usr/bin/env python3
"""Generates devdata/master/PayService.json, the reply of Game/Version/GetMastPayServiceInfo.php:
the two services paid for with stones and their prices. Deterministic; standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

BP_RECOVER, BATTLE_CONTINUE = 0, 1  # ePayServiceType

genlib.write_master_set(genlib.out_path("devdata", "master", "PayService.json"), [
    ("payServiceMasterInfoList", [
        {"payServiceType": BP_RECOVER, "productID": "vandrel.service.bprecover", "price": 5},
        {"payServiceType": BATTLE_CONTINUE, "productID": "vandrel.service.battlecontinue", "price": 3},
    ]),
])
