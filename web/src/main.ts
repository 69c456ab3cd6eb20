// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page: it loads the rules, forwards the player's keys, taps and the clock's ticks to them,
// and draws what they decide.
import type { CreateRules, Rules, Splash } from "./rules";
import { element } from "./page";
import { runBoard } from "./board";
import { runGoodbye } from "./goodbye";
import { runSignIn } from "./sign_in";
import { answerFile, historyFile, readStored, writeStored } from "./storage";
import { testHooks } from "./clock";

const designWidth = 632;
const designHeight = 423;

// Each screen's designed area as large as the window allows, never cut.
function fitToWindow(): void {
  const scale = Math.min(window.innerWidth / designWidth, window.innerHeight / designHeight);
  document.documentElement.style.setProperty("--scale", String(scale));
}

function drawSplash(splash: Splash, handOver: () => void): void {
  element("quillory").style.color = splash.quilloryColour();
  element("quillory-shadow").style.color = splash.quilloryShadowColour();
  element("title").style.color = splash.titleColour();
  element("title-shadow").style.color = splash.titleShadowColour();
  element("title").hidden = !splash.titleVisible();
  element("title-shadow").hidden = !splash.titleVisible();
  element("bulb-left").hidden = !splash.bulbsVisible();
  element("bulb-right").hidden = !splash.bulbsVisible();
  document.body.dataset.splashTicks = String(splash.ticks());
  if (splash.handedOver() && !element("splash").hidden) {
    element("splash").hidden = true;
    handOver();
  }
}

function runSplash(rules: Rules, handOver: () => void): void {
  const splash = new rules.Splash();
  for (const [id, text] of [
    ["quillory", splash.quillory()],
    ["quillory-shadow", splash.quillory()],
    ["title", splash.title()],
    ["title-shadow", splash.title()],
    ["press-any-key", splash.pressAnyKey()],
  ] as const) {
    element(id).textContent = text;
  }
  element("splash").hidden = false;
  document.body.dataset.screen = "splash";
  drawSplash(splash, handOver);
  const timer = window.setInterval(() => {
    splash.tick();
    drawSplash(splash, handOver);
    if (splash.handedOver()) window.clearInterval(timer);
  }, 100);
  const anyKey = (): void => {
    if (splash.key()) window.clearInterval(timer);
    drawSplash(splash, handOver);
  };
  const onKey = (event: KeyboardEvent): void => {
    window.removeEventListener("keydown", onKey, true);
    // The key that ends the splash types nothing into the next screen, nor do its repeats.
    event.preventDefault();
    swallowRepeats(event.code);
    anyKey();
  };
  window.addEventListener("keydown", onKey, true);
  element("splash").addEventListener("pointerdown", anyKey);
}

// Until `code` is let go, its repeats reach no screen.
function swallowRepeats(code: string): void {
  const repeat = (event: KeyboardEvent): void => {
    if (event.code !== code) return;
    if (event.type === "keydown" && !event.repeat) {
      stop();
      return;
    }
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.type === "keyup") stop();
  };
  const stop = (): void => {
    window.removeEventListener("keydown", repeat, true);
    window.removeEventListener("keyup", repeat, true);
  };
  window.addEventListener("keydown", repeat, true);
  window.addEventListener("keyup", repeat, true);
}

// The languages the game speaks besides English, each with the desktop's translations.
const languages = ["en", "de", "es"] as const;
type Language = (typeof languages)[number];

// The player's choice on this computer, else the browser's first language the game speaks.
function chosenLanguage(): Language {
  const kept = window.localStorage.getItem("zenquo.language");
  if (kept !== null && (languages as readonly string[]).includes(kept)) return kept as Language;
  for (const wanted of navigator.languages ?? [navigator.language]) {
    const code = wanted.toLowerCase().split("-")[0];
    if ((languages as readonly string[]).includes(code)) return code as Language;
  }
  return "en";
}

async function useLanguage(rules: Rules, language: Language): Promise<void> {
  const triples = new rules.StringList();
  if (language !== "en") {
    const answer = await fetch(new URL(`./texts/${language}.json`, import.meta.url));
    if (!answer.ok) throw new Error(`no texts for ${language}: ${answer.status}`);
    for (const [context, source, translation] of (await answer.json()) as [string, string, string][]) {
      triples.push_back(context);
      triples.push_back(source);
      triples.push_back(translation);
    }
  }
  rules.useLanguage(language, triples);
  triples.delete();
  document.documentElement.lang = language;
}

async function start(): Promise<void> {
  fitToWindow();
  window.addEventListener("resize", fitToWindow);
  // Beside this script wherever the folder is served from, a subfolder included.
  const rulesUrl = new URL("./zenquo.mjs", import.meta.url).href;
  const module = (await import(rulesUrl)) as { default: CreateRules };
  const rules = await module.default();
  await useLanguage(rules, chosenLanguage());
  // The history as the browser keeps it, where the game's own reader and writer find it.
  for (const file of [historyFile, answerFile]) {
    const stored = await readStored(file);
    if (stored !== null) rules.FS.writeFile(file, stored);
  }
  const game = new rules.Game();
  if (testHooks?.seed !== undefined) game.useSeed(testHooks.seed);
  game.startUp();
  // Each game's line goes back to the browser's storage as soon as the game has written it.
  const keepHistory = async (): Promise<void> => {
    for (const file of [historyFile, answerFile])
      if (rules.FS.analyzePath(file).exists) await writeStored(file, rules.FS.readFile(file));
    document.body.dataset.historyKept = String(Number(document.body.dataset.historyKept ?? 0) + 1);
  };
  const openBoard = (): void => {
    if (testHooks?.game !== undefined) game.chooseGame(testHooks.game.code, testHooks.game.way, testHooks.game.type);
    runBoard(game, { gameOver: () => void keepHistory() });
  };
  runSplash(rules, () =>
    runSignIn(
      game,
      openBoard,
      () => runGoodbye(game),
    ),
  );
}

void start();
