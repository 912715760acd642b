"""Everything that Mordra, the child and the cat have to say. throat.py explains the writing."""

from sound.foley import creak, flow, squelch, whistle
from sound.master import add, sound
from sound.synth import band, hiss, in_room, mix, shaped, wrapped
from sound.throat import Manner, speak

GRUMBLING = Manner(190, 0.085, 0.3, 0.3, 0.14)
PRIM = Manner(260, 0.1, 0.55, 0.12)
SINGING = Manner(294, 0.17, 0.35, 0.04, 0.07, 0.6)
SLY = Manner(215, 0.13, 0.45, 0.25, 0.16)
SHOUTING = Manner(330, 0.1, 0.95, 0.42, 0.16)
SHRIEKING = Manner(520, 0.12, 1, 0.35, 0.2, 0.9, 1.08)
HURT = Manner(380, 0.1, 0.8, 0.25, 0.14, 0.6)
SICK = Manner(200, 0.12, 0.7, 0.7, 0.3, 0.7)
WEEPING = Manner(340, 0.12, 0.5, 0.15, 0.25, 1.2)
CACKLING = Manner(370, 0.07, 0.85, 0.35, 0.25)
DROWSY = Manner(220, 0.17, 0.2, 0.15, 0.35, 0.3)
WOBBLING = Manner(290, 0.15, 0.5, 0.1, 0.15, 2.2)
CHILD = Manner(360, 0.085, 0.5, 0.02, 0.12, 0.1, 1.2)
CAT = Manner(560, 0.13, 0.8, 0.06, 0.05, 0.15, 1.4)
GHOST = Manner(260, 0.3, 0.15, 0, 0.5, 1.1, 0.9)

# Name: manner, trim in dB, and the lines. Several lines are numbered from 1.
LINES = {
    "mutter": (GRUMBLING, -4, [
        "nx2 ga3 bx1 ru0 mx-1 . gra2 bx0 le-1 mum-3,-5~", "hM3,-2 . ta2 ki3 da1 sno0 bx-2 lu-4,-6~",
        "bra3 tx1 sxn0 . bra4 tx1 sxn-1 .. o2 ve1 ri0 nag-2,-5~", "mi1 nx0 mi2 nx0 gor4,2~ da-1 fx-2 nu-5~"
    ]),
    "hum": (SINGING, -5, [
        "hM0 mM4 mM7~ mM4 mM5 mM2~ . mM-1 mM2 mM0~~", "hM7 mM5 mM3 mM2 mM3~ mM0~ . mM-2 mM2 mM0~~",
        "dum0 di7 dum0 di7 da8 di7 da5 di3 dum2~ dum0~"
    ]),
    "sing": (SINGING, -1, ["la0 la4 la7 la12~~ la11 la9 la7~ . lo5 la9 li7 la4 lo2 la0~~~"]),
    "content": (DROWSY, -3, ["ha7,5,0,-2~~~", "mM0,6,3,-1~~ . nyam4 nyam2 nyam0"]),
    "talk": (PRIM, -1, ["o5 la3 bi4 ne1 do0 . fa4 ri6 ta2 mu0 le-2,-4~", "ne3 ve2 so5 pi3 ka1 . do2 li4 ma0,7~"]),
    "suspicious": (SLY, -1, ["hM-1,-2,0,8~~~", "hx0,9~ .. vo2 zi1 da0,9~", "hu3,5~ go2 de0,-1,7~~"]),
    "give_up": (GRUMBLING, -2, ["hMf5,-2~ .. nx2 ti1 ga0 lo-2,-5~", "ba5,-3~~ . zu2 sta1 da0 kat1,-4~"]),
    "spot": (SHOUTING, 1, ["a0 ha5,11,8,3~~~", "yu4,10,7~~ . da6 gen8,2~", "oi3,10,6~~ . sta8 pa5 da9,2~"]),
    "chase": (SHOUTING, 0, [
        "ko5 ma4 hi9,6~ yu4 bra8,9,1~~", "ga6 ri4 ba7 ka5 . ga7 ri5 bo10,3~~", "ai5,8~ gx4 ge7 tca6 nau9,10,2~~",
        "sto8,9~ pi5 . sto10,11~ pi6 ra8,1~"
    ]),
    "catch": (SHOUTING, 1, ["go7,10~ tca8,1~~ . ha9 ha7 ha5 ha2,0~", "di3 ten10,11~~ cxn4,-3~~"]),
    "angry": (SHOUTING, 0, [
        "grx-7,-5,-2~~~ . ra5 ka4 fra7 za5 bra9,0~~", "hu7,9~ di5 da8 dis10,2~ . na7 gx5 ra9,11,0~~",
        "o2,6~ yu7 li5 tx4 mon9,10~ sta6,-2~~"
    ]),
    "growl": (SICK, -1, ["grx-3,0,2,-2~~~~~"]),
    "scream": (SHRIEKING, 1, ["ya0,8,10,9,8,1~~~~~~~~", "ai3,11,13,12,6~~~~~~", "wa2,9,7~~ ha6,11,10,9,-2~~~~~"]),
    "fear": (SHRIEKING, 0, ["H0 ik8,14~ . i9,13,11~~~", "o0,3 no6,2 no7,3 no9,11,2~~~"]),
    "gasp": (HURT, -2, ["H0~ xa-2,8"]),
    "ouch": (HURT, 0, ["au7,9,0~~", "uxf2,-5", "ai6,11,4~", "yau5,12,10,1~~~", "o8,3 o10,4", "ip9,13"]),
    "pain": (HURT, 1, ["yau3,13,14,12,4~~~~~ . au9,4 au8,3 au7,0~", "ai8,12 yai9,13 yai8,12 yai7,10,0~~~"]),
    "groan": (SICK, -3, ["o4,5,1,-3~~~~", "ux3,0~ . mai2,4~ ba1,-5~~"]),
    "pin": (SHRIEKING, 1, ["yi0,12,15~~ hau14,12,2~~~~"]),
    "hot": (HURT, 0, ["ha7 ha8 ho9 ha10 . H0 H0 . wa8,14,13,5~~~~"]),
    "shocked": (Manner(420, 0.05, 1, 0.7, 0.2, 2.5), 0, ["zi5 gi7 zi4 gi8 za6 ga9 zi5 gi8 za7 ga10 ya9,12,3~~~~~~"]),
    "cold": (WOBBLING, -2, ["brx2 brx3 brx2 vx1 vx2 vx1 ku5,6,0~~"]),
    "disgust": (SICK, 0, ["iu9,12,7,2~~~~", "ble6,4,-3~~~ . yak7,1", "pu10,6~ wi12,3~~ . na5 sti7,0~"]),
    "cough": (SICK, -1, ["kha6,0 . khx5,-1 . khx4,-2 .. H0 kha7,-3~"]),
    "sneeze": (HURT, 0, ["ha-3,0~ .. ha0,5~~ .. tcu12,10,0~~"]),
    "sob": (WEEPING, -1, ["bu5,7~ hu8,4 hu6,3 hu5,1 . H0 . hu7,8,0~~~", "wa5,10,9,7~~~~ ha8,5 ha7,4 ha5,-1~~ . H0"]),
    "laugh": (CACKLING, 0, [
        "a4 ha10 ha9 ha8 ha6 ha5 ha3 ha2,-2~~~", "hi9 hi11 hi10 he8 he7 he5 . hi12,13,6~~~",
        "mwa-5,0~~ ha3 ha2 ha0 ha-2 ha-4,-8~~~"
    ]),
    "taunt": (PRIM, 0, [
        "nya7~ nya4~ nya9 nya7~ nya4,3~~", "i3 za5 da4 to7,9~ yu3 ga2,10~", "ha9,4 . yu5 mi8,9~ sta4 mi3,-2~",
        "tx5 tx5 tx5 . no8,6~ ti3 no7,5~ ti0,-3~"
    ]),
    "greeting": (PRIM, 0, ["we7,3~ we6,2~ we5,-1~~ . hu4 zi3 dis2,9~", "o3,9,2~~ . yu7,8~ a2 gen5,6,-3~~"]),
    "time_over": (PRIM, 0, ["tai7,9~ zap9,2~ .. kla5 si4 dis3 mis7,-2~"]),
    "scold": (PRIM, 0, ["hau7,9~ de10,6~ yu5,-1~~", "ma5 na4 zx3 . ma8 na6 zx4 cai9,0~"]),
    "hello": (PRIM, 0, ["he4 lo9,4,8~~~ .. e5 ni5 ba4 di3,10~"]),
    "yawn": (DROWSY, -3, ["H0 xaou2,9,10,5,-2~~~~~~ . myam-1 myam-3", "hao5,10,3~~~ hM0,-4~"]),
    "dizzy": (WOBBLING, -2, ["wo3,7~ o5,1~ wo6,2~ ou4,-4~~~"]),
    "effort": (SICK, -2, ["hM0,3,5~~ . ha6,0~"]),
    "cheer": (HURT, 0, ["wu0,8~ hu10,12,5~~~"]),
    "shush": (PRIM, -5, ["S0~~~~~"]),
    "child_jump": (CHILD, -6, ["hxp0,4"]),
    "child_fall": (CHILD, -3, ["uf2,-4~"]),
    "child_hurt": (CHILD, -1, ["au7,9,1~~", "ai8,12,3~~"]),
    "child_scream": (CHILD, 0, ["wa5,14,15,13,7~~~~~~~"]),
    "child_giggle": (CHILD, -3, ["hi7 hi9 hi8 hi6 hi5 hi3,1"]),
    "child_cheer": (CHILD, -1, ["ya2,5 hu12,14,7~~~~"]),
    "child_uh_oh": (CHILD, -2, ["x6 . ou2,0,-1~~~"]),
    "child_pant": (CHILD, -9, ["H0~ . hx-4 .. H0~ . hx-5 .. H0~ . hx-5"]),
    "child_help": (CHILD, 0, ["help8,11,9~~ mi9,4~~"]),
    "cat_meow": (CAT, -2, ["miau0,4,3,-3~~~~", "mrM-3,0 niau2,6,0~~"]),
    "cat_yowl": (CAT, 0, ["riaou-2,7,9,8,2,-5~~~~~~"]),
}


def _register():
    for name, (manner, trim, lines) in LINES.items():
        for number, line in enumerate(lines, 1):
            suffix = f"_{number}" if len(lines) > 1 else ""
            add(f"voice/{name}{suffix}", lambda line=line, manner=manner: in_room(speak(line, manner), 0.25, 0.1), trim)


_register()


@sound("voice", trim=-4, loops=True)
def snore():
    rattle = creak(1.2, (24, 34, 40, 30), (170, 480, 1050)) + shaped(hiss(1.2, 400, 1800), 0, 0.2, 0.25, 0)
    sigh = mix(shaped(whistle(1, (1300, 1150, 750)), 0, 0.12, 0.08, 0), shaped(hiss(1.1, 900, 3000), 0, 0.15, 0.08, 0))
    return wrapped(mix(rattle, (1.45, sigh)), 3.2)


@sound("voice")
def vomit():
    return mix(speak("hx0,3 . hx2,5 . blxa4,2,-2,-6~~~~~", SICK), (0.65, shaped(flow(0.9, 300, 2500), 0, 0.6, 0)),
               (1.3, squelch() * 0.6))


@sound("voice", trim=-1)
def ghost():
    return in_room(speak("wu0,5,7,3~~ u4,9,6,-3~~~", GHOST), 1.4, 0.8)


@sound("voice", trim=-3)
def cat_hiss():
    return shaped(hiss(0.8, 2200, 7000), 0, 1, 0.8, 0.7, 0.4, 0)


@sound("voice", trim=-8, loops=True)
def cat_purr():
    return wrapped(mix(creak(0.9, (25, 26), (110, 240, 420)), (0.9, creak(0.8, (22, 23), (95, 200, 380)) * 0.7)), 1.8)


@sound(trim=-4, loops=True)
def tv_chatter():
    host = speak("la4 di2 zan3 ge5 to1 mo0 . wi4 ha3 va2 wi8,9~ na5,0~",
                 Manner(125, 0.09, 0.6, 0.05, quaver=0, size=0.85))
    guest = speak("o7,10~ mai5 . ri6 li4,9~ . ha8 ha6 ha4", PRIM)
    applause = shaped(hiss(1.8, 900, 3500), 0, 0.6, 0.5, 0.3, 0)
    return wrapped(band(mix(host, (2.3, guest), (3.6, applause)), 350, 3200), 5.5)
