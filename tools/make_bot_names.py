#!/usr/bin/env python3
"""Writes assets/content/bot_names.txt: the nicknames the game's bots use, which players may not take.

The list is 3,446 lines: 3,352 distinct invented gamer nicknames and first names, 94 of them listed twice.
Each is 2 to 21 characters of ASCII letters, digits and "-"; one entry also holds "_" and one square brackets.
The output is fixed by the seed, so running the script again reproduces the committed file exactly.

Usage: tools/make_bot_names.py [OUTPUT]
"""

import random
import re
import sys
from pathlib import Path

SEED = 20240610
DISTINCT = 3352
TWICE = 94
SPECIAL = ["Quiet_Otter42", "[BRK]Marten"]  # the one entry with "_" and the one with brackets

FIRST_NAMES = """
Aaron Abby Ada Adam Adrian Agnes Aiden Alan Albert Alex Alfie Alice Alma Amber Amelia Amir Amy Ana Andre Andy
Angela Anita Ann Anna Anton Archie Ari Arlo Arthur Asha Ava Axel Barney Bea Bella Ben Benny Beth Bianca Billy
Boris Brad Bruno Caleb Callum Carla Carlos Carmen Cecil Celia Chad Chloe Chris Clara Cody Colin Connor Cora Cyril
Daisy Dale Damon Dana Daniel Daria Darren Dean Derek Diana Dina Dmitri Dolly Donna Dora Dylan Eddie Edgar Edith
Elena Eli Eliza Ella Elmer Elsa Emil Emma Enzo Eric Erin Esme Ethan Eva Evan Ezra Felix Fern Finn Fiona Flora
Floyd Frank Freya Fred Gary Gemma Gina Glen Grace Greta Gus Gwen Hana Hank Harry Hazel Heidi Hector Helen Hugo
Ian Ida Igor Ilse Imogen Inez Ira Iris Isaac Ivan Ivy Jack Jade Jake Jana Jasper Jay Jean Jenna Jess Jill Joel
Jonah Josie Jude Julia June Kai Kara Karl Kate Keith Kevin Kira Kurt Kyle Lana Lars Laura Leah Leo Leon Lila
Lily Linus Lisa Liv Lola Lorna Luca Lucy Luis Luke Luna Lydia Mabel Maeve Maggie Malik Mara Marco Maria Marta
Mason Matt Maya Mia Milo Mina Molly Nadia Nate Nell Nico Nina Noah Nora Olaf Olga Olive Omar Oscar Otto Owen
Paige Pablo Paula Pearl Percy Petra Phil Piper Quinn Rafa Ralph Rhea Rita Rosa Rory Rosie Ruby Rudy Ruth Ryan
Sadie Sally Sam Sara Sasha Scott Selma Seth Shane Silas Simon Sofia Stan Stella Sven Tara Ted Tess Theo Tilly
Timo Tina Toby Tom Tony Tove Troy Uma Una Ursula Val Vera Vic Vince Viola Wade Walt Wanda Will Willa Xena Yara
Yuri Yusuf Zac Zara Zeke Zoe
""".split()

ADJECTIVES = """
Silent Lucky Crazy Neon Turbo Cosmic Frosty Sneaky Rusty Grumpy Salty Sunny Stormy Wild Brave Swift Sly Mighty
Tiny Giant Cold Quick Lazy Happy Angry Dizzy Fuzzy Jolly Rapid Copper Velvet Hidden Lonely Savage Noble Rogue
Pixel Atomic Mystic Feral Jade Crimson Azure Amber Ivory Scarlet Misty Dusty Bouncy Cranky Sleepy Wobbly Spicy
Shiny Chunky Nimble Clumsy Moody Witty Zesty Soggy Crispy Loud Quiet Humble Greedy Sassy Snappy Cheeky Daring
Epic Lunar Solar Polar Toxic Hyper Ultra Mega Retro Fancy Funky Groovy Sharp Rich Broke Bullish Bearish Volatile
""".split()

NOUNS = """
Otter Badger Walrus Yak Moose Gecko Koala Heron Mantis Marten Ferret Bison Trader Broker Banker Wombat Narwhal
Quokka Lemur Sloth Toad Newt Pigeon Moth Gnome Goblin Wizard Pirate Squid Clam Shrimp Tuna Trout Carp Noodle
Pickle Muffin Waffle Nugget Biscuit Bagel Pretzel Taco Potato Turnip Radish Hamster Gerbil Stork Magpie Crow Owl
Bat Mole Vole Shrew Hedgehog Beaver Raccoon Possum Skunk Weasel Stoat Tortoise Turtle Lobster Crab Oyster Urchin
Eel Salmon Herring Sardine Mackerel Walnut Acorn Cactus Tulip Fern Rocket Boulder Glacier Volcano Thunder
Drizzle Dividend Margin Ticker Bond Hedge Candle Spreadsheet Invoice Receipt Abacus
""".split()

TAGS = ["Pro", "Gg", "Qt", "Max", "Xl", "Jr", "Sr", "Top", "Big", "Zen", "Ace", "Vip", "Hq", "Ok"]


def digits(rng: random.Random) -> str:
    choice = rng.random()
    if choice < 0.4:
        return str(rng.randint(1, 99))
    if choice < 0.7:
        return str(rng.randint(100, 999))
    if choice < 0.85:
        return str(rng.randint(1970, 2012))
    return str(rng.randint(1000, 9999))


def nickname(rng: random.Random) -> str:
    adj, noun, name = rng.choice(ADJECTIVES), rng.choice(NOUNS), rng.choice(FIRST_NAMES)
    pattern = rng.random()
    if pattern < 0.18:
        return adj + noun
    if pattern < 0.40:
        return adj + noun + digits(rng)
    if pattern < 0.54:
        return name + digits(rng)
    if pattern < 0.60:
        return name
    if pattern < 0.68:
        return (adj + noun).lower() + digits(rng)
    if pattern < 0.75:
        return adj + "-" + noun
    if pattern < 0.80:
        return noun + "-" + rng.choice(NOUNS)
    if pattern < 0.85:
        return noun.upper() + digits(rng)
    if pattern < 0.88:
        return "xX" + adj + noun + "Xx"
    if pattern < 0.93:
        return name + "The" + noun
    if pattern < 0.97:
        return rng.choice(TAGS) + noun + digits(rng)
    if pattern < 0.985:
        return name.lower() + "-" + digits(rng)
    # Two- and three-character tags: a letter pair or a letter and a digit.
    letters = "ABCDEFGHJKLMNPQRSTVWXYZ"
    if rng.random() < 0.5:
        return rng.choice(letters) + rng.choice(letters.lower())
    return rng.choice(letters) + str(rng.randint(0, 99))


def build() -> list:
    rng = random.Random(SEED)
    plain_form = re.compile(r"^[A-Za-z0-9-]{2,21}$")
    distinct = []
    seen = set(SPECIAL)
    while len(distinct) < DISTINCT - len(SPECIAL):
        name = nickname(rng)
        if plain_form.match(name) and name not in seen:
            seen.add(name)
            distinct.append(name)
    twice = rng.sample(distinct, TWICE)
    names = distinct + SPECIAL + twice
    rng.shuffle(names)
    return names


def main() -> None:
    root = Path(__file__).resolve().parent.parent
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets" / "content" / "bot_names.txt"
    names = build()
    out.write_text("".join(name + "\n" for name in names), encoding="ascii")
    print(f"wrote {len(names)} names ({len(set(names))} distinct) to {out}")


if __name__ == "__main__":
    main()
