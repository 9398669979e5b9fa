#!/usr/bin/env python3
"""Writes the templates of the home windows (present box, item menu, web page window, options)
and of the account menu into content/Templates/Home and content/Templates/Title.
Run from anywhere: python3 tools/templates/home_window_templates.py"""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import genlib
ROOT=genlib.out_path('content','Templates')
def rect(amin=(0.5,0.5), amax=None, pivot=(0.5,0.5), pos=(0,0), size=(0,0)):
    if amax is None: amax=amin
    return {"component":"RectTransform","anchorMin":list(amin),"anchorMax":list(amax),"pivot":list(pivot),"anchoredPosition":list(pos),"sizeDelta":list(size)}
STRETCH=dict(amin=(0,0),amax=(1,1))
def node(name, comps=None, children=None, active=None, template=None):
    n={"name":name}
    if template: n={"template":template,"name":name}
    if active is not None: n["active"]=active
    n["components"]=comps or []
    if children: n["children"]=children
    return n
def image(color="#ffffff", sprite="Test/Sprites/frame", sliced=True):
    c={"component":"Image","color":color}
    if sprite: c["sprite"]=sprite
    if sprite and sliced: c["type"]=1
    return c
def text(t="", size=40, color="#2a2030", align=4):
    return {"component":"Text","text":t,"fontSize":size,"color":color,"alignment":align,"raycastTarget":False}
def textnode(name, pos, size, t="", fs=40, color="#2a2030", align=4, amin=(0.5,0.5), pivot=(0.5,0.5), active=None):
    return node(name,[rect(amin=amin,pivot=pivot,pos=pos,size=size),text(t,fs,color,align)],active=active)
def button(name, pos, size, caption="", fs=44, color="#f4b860", amin=(0.5,0.5), active=None, extra=None):
    # name/btn/Text_btn like the common button
    kids=[node("Text_btn",[rect(**STRETCH),text(caption,fs,"#2a2030",4)])]
    btn=node("btn",[rect(**STRETCH),image(color),{"component":"Button"}]+(extra or []),kids)
    return node(name,[rect(amin=amin,pos=pos,size=size)],[btn],active=active)
def window(name, layout, buttons, texts=None, extra=None):
    comps=[rect(**STRETCH),{"component":"CanvasGroup"},{"component":"Animator","runtimeAnimatorController":"Controllers/UI/Window"},
           {"component":"UIPopupWindowCloser","stateNameClose":"window_out"},
           {"component":"UISetup_Button","pairs":[{"path":p,"value":v} for p,v in buttons]}]
    if texts: comps.append({"component":"UISetup_Text","pairs":[{"path":p,"value":v} for p,v in texts]})
    comps += (extra or [])
    comps.append({"component":"UISetupObject","prefUI":layout})
    return node(name,comps)
def write(name, tree, folder='Home'):
    genlib.write_json(os.path.join(ROOT,folder,name+'.json'),tree)
def six_buttons(font_size, icon_x, icon_size):
    # Two columns of three, each with an icon left of its caption.
    # The caption keeps to the right of the icon and wraps there; the top row clears the title.
    btns=[]
    left,right=icon_x+icon_size//2+10,14
    for i in range(6):
        x=-230 if i%2==0 else 230
        y=250-(i//2)*230
        b=button('btn_%02d'%i,(x,y),(420,190),"",font_size)
        caption=b['children'][0]['children'][0]
        caption['components'][0]=rect(amin=(0,0),amax=(1,1),pos=((left-right)/2,0),size=(-(left+right),0))
        b['children'][0]['children'].append(node('icon',[rect(amin=(0,0.5),pos=(icon_x,0),size=(icon_size,icon_size)),image("#ffffff",None)]))
        btns.append(b)
    return btns


def build_present():
    write('PresentWindow', window('PresentWindow','Templates/Home/PresentLayout',
       [("present/btn_close/btn","close"),("present/btn_prev/btn","prev"),("present/btn_next/btn","next"),("present/btn_all/btn","all")],
       [("base_title/Text_01","HomeMenuPresentTitle"),("present/Text_guide01","HomeMenuPresentEmpty"),
        ("present/btn_all/btn/Text_btn","HomeMenuPresentReceiveAllButtonText"),("present/btn_close/btn/Text_btn","CommonClose")]))
    layout=node('PresentLayout',[rect(pos=(0,0),size=(980,1560))],[
      node('base',[rect(**STRETCH),image("#e7d8be")]),
      node('base_title',[rect(amin=(0.5,1),pivot=(0.5,1),pos=(0,-20),size=(900,110)),image("#8a5a3a")],[
         textnode('Text_01',(0,0),(860,100),"",52,"#ffffff")]),
      node('mask_root',[rect(amin=(0.5,1),pivot=(0.5,1),pos=(0,-150),size=(920,1100))],[
         node('mask',[rect(**STRETCH),image("#d8c6a4")],[
            node('list',[rect(amin=(0,1),amax=(1,1),pivot=(0.5,1),pos=(0,0),size=(0,0))])])]),
      node('present',[rect(**STRETCH)],[
         textnode('Text_guide01',(0,250),(800,80),"",44,"#5a4a3a"),
         textnode('Text_page',(0,250),(200,70),"",44,"#2a2030",amin=(0.5,0)),
         button('btn_prev',(-300,250),(160,100),"◀",44,amin=(0.5,0)),
         button('btn_next',(300,250),(160,100),"▶",44,amin=(0.5,0)),
         button('btn_all',(210,100),(440,110),"",40,amin=(0.5,0)),
         button('btn_close',(-230,100),(360,110),"",44,"#c8c0b8",amin=(0.5,0)),
      ]),
    ])
    write('PresentLayout',layout)
    item=node('PresentListItem',[rect(amin=(0.5,1),pivot=(0.5,1),size=(900,210)),{"component":"LayoutElement","preferredHeight":216}],[
      node('list',[rect(amin=(0,0),amax=(1,1),pos=(0,0),size=(-10,-10)),image("#f3ead8"),{"component":"Button","targetGraphic":"list"}],[
         node('link_item',[rect(amin=(0,0.5),pos=(100,0),size=(150,150))]),
         textnode('Text_01',(190,-18),(470,56),"",40,"#2a2a3a",0,amin=(0,1),pivot=(0,1)),
         textnode('Text_03',(-24,-18),(200,56),"",40,"#2a2a3a",2,amin=(1,1),pivot=(1,1)),
         textnode('Text_02',(190,14),(680,100),"",30,"#5a5a6a",6,amin=(0,0),pivot=(0,0)),
      ])])
    write('PresentListItem',item)


def build_item():
    # main menu: window/icon_title, window/btn_00..05/btn/icon
    labels=["ItemCategoryName_Consumables","ItemCategoryName_FeedFruit","ItemCategoryName_FeedActiveSkill","ItemCategoryName_ManureNormal","HomeMenuItem_EvolutionItem","ItemCategoryName_BonusTicket"]
    btns=six_buttons(40,70,100)
    layout=node('ItemMainMenuLayout',[rect(size=(980,1000))],[
      node('window',[rect(**STRETCH)],[
        node('base',[rect(**STRETCH),image("#e7d8be")]),
        node('icon_title',[rect(amin=(0,1),pos=(90,-75),size=(100,100)),image("#ffffff",None)]),
        node('base_title',[rect(amin=(0.5,1),pivot=(0.5,1),pos=(0,-20),size=(900,110)),image("#8a5a3a")],[
           textnode('Text_01',(0,0),(700,100),"",52,"#ffffff")]),
      ]+btns+[button('btn_close',(0,90),(360,110),"",44,"#c8c0b8",amin=(0.5,0))])])
    write('ItemMainMenuLayout',layout)
    pairs=[("window/btn_%02d/btn"%i,str(i)) for i in range(6)]+[("window/btn_close/btn","close")]
    texts=[("window/base_title/Text_01","ItemTitle"),("window/btn_close/btn/Text_btn","CommonClose")]+[("window/btn_%02d/btn/Text_btn"%i,labels[i]) for i in range(6)]
    write('ItemMainMenu',window('ItemMainMenu','Templates/Home/ItemMainMenuLayout',pairs,texts))
    # sale window
    sale=node('ItemSaleLayout',[rect(size=(900,760))],[
      node('base',[rect(**STRETCH),image("#e7d8be")]),
      textnode('Text_name',(0,-60),(800,80),"",48,"#2a2030",amin=(0.5,1)),
      textnode('Text_have',(-200,-150),(300,60),"所持数",36,"#5a4a3a",amin=(0.5,1)),
      textnode('Text_no',(150,-150),(300,60),"",40,"#2a2030",amin=(0.5,1)),
      textnode('Text_j_have01',(-200,-220),(300,60),"所持金",36,"#5a4a3a",amin=(0.5,1)),
      textnode('Text_j_have02',(150,-220),(300,60),"",40,"#2a2030",amin=(0.5,1)),
      textnode('Text_use2',(-200,-310),(300,60),"",36,"#5a4a3a",amin=(0.5,1)),
      textnode('Text_use',(100,-310),(200,70),"",48,"#2a2030",amin=(0.5,1)),
      button('btn_minus',(-20,-310),(90,90),"－",48,amin=(0.5,1)),
      button('btn_plus',(260,-310),(90,90),"＋",48,amin=(0.5,1)),
      textnode('Text_j',(0,-420),(600,70),"",48,"#8a3a2a",amin=(0.5,1)),
      button('btn_close',(-200,90),(340,110),"",44,"#c8c0b8",amin=(0.5,0)),
      button('btn_sale',(200,90),(340,110),"",44,amin=(0.5,0)),
    ])
    write('ItemSaleLayout',sale)
    write('ItemSaleWindow',window('ItemSaleWindow','Templates/Home/ItemSaleLayout',
      [("btn_close/btn","close"),("btn_sale/btn","sale"),("btn_minus/btn","minus"),("btn_plus/btn","plus")],
      [("btn_close/btn/Text_btn","CommonClose"),("btn_sale/btn/Text_btn","CommonSale")]))
    # yes/no and OK
    dlg=lambda name,btn: node(name,[rect(size=(900,420))],[
      node('dummy',[rect(**STRETCH)],[node('base',[rect(**STRETCH),image("#e7d8be")]),
         node('Text_02',[rect(amin=(0,0),amax=(1,1),pos=(0,50),size=(-100,-190)),text("",42,"#2a2030",4)])]+btn)])
    write('ItemYesNoLayout',dlg('ItemYesNoLayout',[button('btn_cancel',(-200,90),(340,110),"",44,"#c8c0b8",amin=(0.5,0)),button('btn_ok',(200,90),(340,110),"",44,amin=(0.5,0))]))
    write('ItemYesNo',window('ItemYesNo','Templates/Home/ItemYesNoLayout',[("dummy/btn_cancel/btn","cancel"),("dummy/btn_ok/btn","ok")],
       [("dummy/btn_cancel/btn/Text_btn","CommonNo"),("dummy/btn_ok/btn/Text_btn","CommonYes")]))
    write('ItemOKLayout',dlg('ItemOKLayout',[button('btn_ok',(0,90),(340,110),"",44,amin=(0.5,0))]))
    write('ItemOK',window('ItemOK','Templates/Home/ItemOKLayout',[("dummy/btn_ok/btn","ok")],[("dummy/btn_ok/btn/Text_btn","CommonOK")]))


def build_news():
    win=node('window_news',[rect(**STRETCH),{"component":"CanvasGroup"},{"component":"Animator","runtimeAnimatorController":"Controllers/Home/Window"},
       {"component":"UIPopupWindowCloser","stateNameClose":"window_out"}],[
       # The web view lies over the window 224 px from the top and the bottom of the 1920 layout
       # (its margins of 112 layout units): title and close button sit in the bands it leaves.
       node('window',[rect(size=(1000,1800))],[
         node('base',[rect(**STRETCH),image("#e7d8be")]),
         node('base_title',[rect(amin=(0.5,1),pivot=(0.5,1),pos=(0,-27),size=(920,110)),image("#8a5a3a")],[
            textnode('Text_01',(0,0),(880,100),"",50,"#ffffff")]),
         node('page',[rect(amin=(0,0),amax=(1,1),pos=(0,0),size=(-108,-328)),image("#fbf7ee")]),
         button('btn_close',(0,82),(360,110),"閉じる",44,"#c8c0b8",amin=(0.5,0)),
       ])])
    write('window_news',win)
    write('NewsPage',node('NewsPage',[rect(**STRETCH),{"component":"HomeMenuNewsController"}]))


def build_option():
    labels=["OptionCategory_Sound","CommonRM","OptionCategory_UserAccount","OptionCategory_CertificationCode","OptionCategory_License","Common_ContactUs"]
    btns=six_buttons(38,60,90)
    def frame(name, kids, height=1000):
        return node(name,[rect(size=(980,height))],[node('window',[rect(**STRETCH)],[
            node('base',[rect(**STRETCH),image("#e7d8be")]),
            node('icon_title',[rect(amin=(0,1),pos=(90,-75),size=(100,100)),image("#ffffff",None)]),
            node('base_title',[rect(amin=(0.5,1),pivot=(0.5,1),pos=(0,-20),size=(900,110)),image("#8a5a3a")],[
               textnode('Text_01',(0,0),(700,100),"",52,"#ffffff")])]+kids+[button('btn_close',(0,90),(360,110),"",44,"#c8c0b8",amin=(0.5,0))])])
    write('OptionLayout',frame('OptionLayout',btns))
    pairs=[("window/btn_%02d/btn"%i,str(i)) for i in range(6)]+[("window/btn_close/btn","close")]
    texts=[("window/base_title/Text_01","OptionTitle"),("window/btn_close/btn/Text_btn","CommonClose")]+[("window/btn_%02d/btn/Text_btn"%i,labels[i]) for i in range(6)]
    write('OptionWindow',window('OptionWindow','Templates/Home/OptionLayout',pairs,texts))
    def slider(name,y,label):
        return node(name+'_root',[rect(pos=(0,y),size=(800,160))],[
          textnode('Text',(0,50),(800,60),label,40,"#2a2030",3,amin=(0.5,0.5)),
          node(name,[rect(pos=(0,-30),size=(760,60)),image("#c8b89a"),{"component":"Scrollbar","handleRect":"window/"+name+"_root/"+name+"/handle","value":1,"size":0.1}],[
            node('handle',[rect(amin=(0,0),amax=(0.1,1),pivot=(0.5,0.5)),image("#8a5a3a")])])])
    sound=frame('OptionSoundLayout',[slider('Slider_bgm',150,"BGM"),slider('Slider_se',-80,"SE")],800)
    write('OptionSoundLayout',sound)
    write('OptionSoundWindow',window('OptionSoundWindow','Templates/Home/OptionSoundLayout',[("window/btn_close/btn","close")],
       [("window/base_title/Text_01","OptionCategory_Sound"),("window/btn_close/btn/Text_btn","CommonClose")]))
    stone=frame('OptionStoneLayout',[button('btn_00',(-230,200),(420,150),"",38),button('btn_01',(230,200),(420,150),"",38)],800)
    write('OptionStoneLayout',stone)
    write('OptionStoneWindow',window('OptionStoneWindow','Templates/Home/OptionStoneLayout',[("window/btn_close/btn","close")],
       [("window/base_title/Text_01","CommonRM"),("window/btn_close/btn/Text_btn","CommonClose")]))
    txt=node('OptionStoneText',[rect(**STRETCH)],[
       textnode('OptionStoneTextDesc',(0,150),(860,80),"",36,"#5a4a3a"),
       textnode('OptionStoneTextPay',(-200,40),(360,70),"",42,"#2a2030",3),
       textnode('OptionStoneTextPayNum',(200,40),(300,70),"",42,"#2a2030",5),
       textnode('OptionStoneTextFree',(-200,-60),(360,70),"",42,"#2a2030",3),
       textnode('OptionStoneTextFreeNum',(200,-60),(300,70),"",42,"#2a2030",5)])
    write('OptionStoneText',txt)


def build_account():
    items=[]
    entries=[]
    for i in range(5):
        b=button('item_%d'%i,(0,330-i*160),(760,130),"",42)
        b['children'][0]['children'].append(node('icon',[rect(amin=(0,0.5),pos=(70,0),size=(90,90)),image("#ffffff",None)]))
        b['children'].append(node('news',[rect(amin=(1,1),pos=(-20,-10),size=(70,70)),image("#d84040")],[textnode('Text',(0,0),(70,70),"",36,"#ffffff")]))
        items.append(b)
        p='window/buttons/item_%d'%i
        entries.append({"root":p,"button":p+"/btn","buttonText":p+"/btn/Text_btn","iconImage":p+"/btn/icon","newsRoot":p+"/news","newsText":p+"/news/Text"})
    win=node('UserAccountMainMenuWindow',[rect(**STRETCH),{"component":"CanvasGroup"},{"component":"Animator","runtimeAnimatorController":"Controllers/Home/Window"},
      {"component":"UIPopupWindowCloser","stateNameClose":"window_out"},
      {"component":"WindowCView","animator":"","titleText":"window/title/Text","titleIcon":"window/title/icon","newsIconButtonList":entries,
       "closeButtonRoot":"window/close","closeButton":"window/close/btn","closeButtonText":"window/close/btn/Text_btn"}],[
      node('window',[rect(size=(900,1180))],[
        node('base',[rect(**STRETCH),image("#e7d8be")]),
        node('title',[rect(amin=(0.5,1),pivot=(0.5,1),pos=(0,-20),size=(820,110)),image("#8a5a3a")],[
           node('icon',[rect(amin=(0,0.5),pos=(60,0),size=(80,80)),image("#ffffff",None)]),
           textnode('Text',(0,0),(700,100),"",50,"#ffffff")]),
        node('buttons',[rect(**STRETCH)],items),
        node('close',[rect(amin=(0.5,0),pos=(0,90),size=(360,110))],[button('btn',(0,0),(360,110),"",44,"#c8c0b8")['children'][0]]),
      ])])
    write('UserAccountMainMenuWindow',win,'Title')
    # the screen window (WindowBView) of the account screens
    wb=node('UserAccountWindow',[rect(**STRETCH),{"component":"CanvasGroup"},{"component":"Animator","runtimeAnimatorController":"Controllers/Home/Window"},
      {"component":"UIPopupWindowCloser","stateNameClose":"window_out"},
      {"component":"WindowBView","animator":"","titleRoot":"window/title","titleText":"window/title/Text","text":"window/guide",
       "yesButtonRoot":"window/yes","yesButton":"window/yes/btn","yesButtonText":"window/yes/btn/Text_btn",
       "noButtonRoot":"window/no","noButton":"window/no/btn","noButtonText":"window/no/btn/Text_btn",
       "okButtonRoot":"window/ok","okButton":"window/ok/btn","okButtonText":"window/ok/btn/Text_btn","iconRoot":"window/icon"}],[
      node('window',[rect(size=(900,1100))],[
        node('base',[rect(**STRETCH),image("#e7d8be")]),
        node('title',[rect(amin=(0.5,1),pivot=(0.5,1),pos=(0,-20),size=(820,110)),image("#8a5a3a")],[textnode('Text',(0,0),(780,100),"",48,"#ffffff")]),
        node('guide',[rect(amin=(0,1),amax=(1,1),pivot=(0.5,1),pos=(0,-160),size=(-100,300)),text("",40,"#2a2030",0)]),
        node('icon',[rect(amin=(0.5,0.5),pos=(0,0),size=(120,120))]),
        button('yes',(200,90),(380,110),"",44,amin=(0.5,0)),
        button('no',(-200,90),(380,110),"",44,"#c8c0b8",amin=(0.5,0)),
        button('ok',(0,90),(340,110),"",44,amin=(0.5,0)),
      ])])
    write('UserAccountWindow',wb,'Title')
    write('UserAccountMenu',node('UserAccountMenu',[rect(**STRETCH),{"component":"UserAccountMenuController"}]),'Title')


if __name__ == "__main__":
    for build in (build_present, build_item, build_news, build_option, build_account):
        build()
