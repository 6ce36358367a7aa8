#!/usr/bin/python3
"""Makes every sound of the client as WAV files under OUT/common/.

Usage: make_sounds.py OUT

OUT is the folder above the program's folder: the client looks for its
sounds in "<program folder>/../common/". Written:

  music/majiang.wav   the table ambience, made to loop without a seam
  music/tishi.wav     the countdown tick of the last seconds of a turn
  pk/sys020.wav, pk/sys030.wav   a card raised, a card lowered
  pk/sys070.wav       a seat's cards laid on the table
  pk/sys080.wav, pk/sys110.wav   pass, hint
  pk/sys150.wav       the chime of a hand's result
  voices/sys010.wav   the shuffle of the deal
  kelmar/1S1LIII.wav  the canned phrases, spoken by espeak-ng in Mandarin:
                      S the speaker's sex (1 male, 0 female), L the list,
                      III the index; the same name with the third digit 0
                      is the second voice of each sex, which opponents hear

The effects are synthesised here from fixed seeds, so they come out the same
every time. The voices need espeak-ng (and use sox, when present, to trim
and level them); without espeak-ng they are left out with a warning and the
client stays silent where they would play.
"""

import math
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 22050

PHRASES = {
    1: ["要嘛的", "规矩", "越规矩越好", "漂亮的", "大漂亮", "严了吗", "严了", "还没严了", "来个桥",
        "杠旗没打了", "高架桥", "有点瘦", "太瘦了", "二道送一张", "没领导了吗？", "还几颗"],
    2: ["给我卷里", "你别相面了", "哥们儿看画啦", "打牌不是看画", "还会出吗？", "介是嘛路", "上一张",
        "严一张", "一把儿童牌", "满手电话号码", "别进了", "打你硬风", "有贡给你踢脚", "出你的扑克",
        "７７８８问下家", "砸对门也不死人", "下班儿", "江湖险恶我先撤"],
}

# (sex digit, set digit): espeak-ng voice, pitch 0..99, words a minute.
VOICES = {
    ("1", "1"): ("cmn", 40, 160),
    ("1", "0"): ("cmn+m7", 28, 150),
    ("0", "1"): ("cmn+f2", 62, 165),
    ("0", "0"): ("cmn+f4", 75, 175),
}


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*parts):
    out = [0.0] * max(len(p) for p in parts)
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def tone(freq, seconds, amp=0.5, decay=8.0, attack=0.004, harmonics=((1, 1.0),)):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(amp * env * sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in harmonics))
    return out


def noise_burst(seconds, amp, decay, seed, smooth=0.0):
    rnd = random.Random(seed)
    out, prev = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        prev = smooth * prev + (1 - smooth) * rnd.uniform(-1, 1)
        out.append(amp * math.exp(-decay * t) * prev)
    return out


def at(seconds, part, length=None):
    lead = silence(seconds)
    out = lead + part
    if length is not None:
        out = (out + silence(length))[: int(length * RATE)]
    return out


def card_click(pitch, seed):
    return mix(noise_burst(0.03, 0.45, 160, seed, 0.3), tone(pitch, 0.06, 0.25, 70))


def ambience():
    """Eight seconds of a soft pad with a slow pluck figure; every frequency
    makes whole cycles in the loop and every pluck dies away inside it, so the
    end joins the start."""
    length = 8.0
    n = int(length * RATE)
    pad_notes = [110.0, 164.875, 220.0, 277.125]  # whole cycles in 8 s
    out = []
    for i in range(n):
        t = i / RATE
        swell = 0.5 + 0.5 * math.sin(2 * math.pi * t / length * 2 - math.pi / 2)
        v = sum(math.sin(2 * math.pi * f * t) for f in pad_notes) / len(pad_notes)
        out.append(0.10 * (0.6 + 0.4 * swell) * v)
    figure = [(0.0, 440.0), (1.0, 554.375), (2.0, 659.25), (3.0, 554.375),
              (4.0, 493.875), (5.0, 587.375), (6.0, 659.25), (7.0, 587.375)]
    for start, f in figure:
        pluck = tone(f, 0.9, 0.12, 5.0, 0.01, ((1, 1.0), (2, 0.3)))
        begin = int(start * RATE)
        for k, v in enumerate(pluck):
            out[(begin + k) % n] += v
    return out


def shuffle():
    """A riffle: clicks that come faster, then a settling slap."""
    out = silence(1.0)
    rnd = random.Random(10)
    t = 0.05
    gap = 0.045
    while t < 0.8:
        click = noise_burst(0.012, 0.35 * rnd.uniform(0.7, 1.0), 300, rnd.randrange(1 << 30), 0.5)
        begin = int(t * RATE)
        for k, v in enumerate(click):
            out[begin + k] += v
        t += gap
        gap = max(0.018, gap * 0.94)
    slap = mix(noise_burst(0.12, 0.5, 40, 11, 0.6), tone(120, 0.12, 0.35, 30))
    begin = int(0.82 * RATE)
    for k, v in enumerate(slap):
        if begin + k < len(out):
            out[begin + k] += v
    return out


def chime():
    bell = ((1, 1.0), (2, 0.35), (3, 0.12))
    notes = [523.25, 659.25, 783.99, 1046.5]
    return mix(*[at(0.13 * i, tone(f, 1.3, 0.22, 3.0, 0.005, bell)) for i, f in enumerate(notes)])


def effects():
    return {
        "music/majiang.wav": ambience(),
        "music/tishi.wav": mix(tone(1760, 0.09, 0.5, 45, 0.002, ((1, 1.0), (2, 0.2))),
                               noise_burst(0.01, 0.2, 400, 6)),
        "pk/sys020.wav": card_click(2400, 20),
        "pk/sys030.wav": card_click(1500, 30),
        "pk/sys070.wav": mix(noise_burst(0.1, 0.6, 45, 70, 0.55), tone(180, 0.1, 0.4, 35)),
        "pk/sys080.wav": mix(tone(523.25, 0.16, 0.35, 14), at(0.1, tone(392.0, 0.25, 0.35, 10))),
        "pk/sys110.wav": mix(tone(659.25, 0.12, 0.35, 18), at(0.08, tone(987.75, 0.2, 0.35, 14))),
        "pk/sys150.wav": chime(),
        "voices/sys010.wav": shuffle(),
    }


def make_voices(folder):
    espeak = shutil.which("espeak-ng")
    if espeak is None:
        print("make_sounds: espeak-ng is missing; the phrase voices are left out", file=sys.stderr)
        return 0
    sox = shutil.which("sox")
    folder.mkdir(parents=True, exist_ok=True)
    made = 0
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "raw.wav"
        for (sex, kind), (voice, pitch, speed) in VOICES.items():
            for number, texts in PHRASES.items():
                for index, text in enumerate(texts):
                    name = f"1{sex}{kind}{number}{index:03d}.wav"
                    subprocess.run([espeak, "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", str(raw), text],
                                   check=True)
                    out = folder / name
                    if sox:
                        # The lead-in silence trimmed, so the voice comes with its cause;
                        # no dither, so every run writes the same file.
                        subprocess.run([sox, "-R", "-D", str(raw), "-b", "16", str(out), "silence", "1", "0.01", "0.5%",
                                        "norm", "-3"], check=True)
                    else:
                        shutil.copyfile(raw, out)
                    made += 1
    return made


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    common = Path(sys.argv[1]) / "common"
    for name, samples in effects().items():
        write_wav(common / name, samples)
    voices = make_voices(common / "kelmar")
    print(f"make_sounds: {len(effects())} effects, {voices} voices in {common}")


if __name__ == "__main__":
    main()
