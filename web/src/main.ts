// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page: it loads the rules, forwards the player's keys, taps and the clock's ticks to them,
// and draws what they decide.
import type { CreateRules, Rules, Splash } from "./rules";

const designWidth = 632;
const designHeight = 423;

function element<T extends HTMLElement>(id: string): T {
  const found = document.getElementById(id);
  if (found === null) throw new Error(`the page has no #${id}`);
  return found as T;
}

// Each screen's designed area as large as the window allows, never cut.
function fitToWindow(): void {
  const scale = Math.min(window.innerWidth / designWidth, window.innerHeight / designHeight);
  document.documentElement.style.setProperty("--scale", String(scale));
}

function drawSplash(splash: Splash): void {
  element("quillory").style.color = splash.quilloryColour();
  element("quillory-shadow").style.color = splash.quilloryShadowColour();
  element("title").style.color = splash.titleColour();
  element("title-shadow").style.color = splash.titleShadowColour();
  element("title").hidden = !splash.titleVisible();
  element("title-shadow").hidden = !splash.titleVisible();
  element("bulb-left").hidden = !splash.bulbsVisible();
  element("bulb-right").hidden = !splash.bulbsVisible();
  document.body.dataset.splashTicks = String(splash.ticks());
  if (splash.handedOver()) document.body.dataset.screen = "sign-in";
}

function runSplash(rules: Rules): void {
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
  drawSplash(splash);
  const timer = window.setInterval(() => {
    splash.tick();
    drawSplash(splash);
    if (splash.handedOver()) window.clearInterval(timer);
  }, 100);
  const anyKey = (): void => {
    if (splash.key()) window.clearInterval(timer);
    drawSplash(splash);
  };
  window.addEventListener("keydown", anyKey);
  element("splash").addEventListener("pointerdown", anyKey);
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
  runSplash(rules);
}

void start();
