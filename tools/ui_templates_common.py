import json, os
OUT = "/work/wt11a/content/Templates/UI"
FRAME = "Test/Sprites/frame"

def rect(size=None, pos=(0, 0), anchor=(0.5, 0.5), anchorMax=None, pivot=(0.5, 0.5)):
    am = anchorMax or anchor
    r = {"component": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(am), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size or (0, 0))}
    return r

def full():
    return rect((0, 0), anchor=(0, 0), anchorMax=(1, 1))

def node(name, comps=None, children=None, active=True, r=None):
    n = {"name": name}
    if not active: n["active"] = False
    n["components"] = [r or full()] + (comps or [])
    if children: n["children"] = children
    return n

def image(color="#ffffff", sprite=FRAME, sliced=True, raycast=True):
    c = {"component": "Image", "color": color, "raycastTarget": raycast}
    if sprite: c["sprite"] = sprite
    if sprite and sliced: c["type"] = 1
    return c

def text(t="", size=40, color="#2a2030", align=4):
    return {"component": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}

def button(name, caption, size, pos, color="#f4b860", textname="Text_btn", anchor=(0.5, 0.5)):
    return node(name, [image(color), {"component": "Button", "targetGraphic": ""}],
                [node(textname, [text(caption, 44)])], r=rect(size, pos, anchor))

def animator():
    return {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/View"}

def write(name, root):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(root, f, indent=1, ensure_ascii=False)
        f.write("\n")
