// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board: every control the rules describe, stacked, placed and worded as they say, and every
// click, key and tick of the page's clock forwarded to them. The page decides nothing itself.
import type { BoardControl, BoardViewState, Game } from "./rules";
import { element } from "./page";
import { fitText } from "./fit";
import { pageClock } from "./clock";

const enum Kind {
  label = 0,
  image = 1,
  shape = 2,
  checkBox = 3,
  button = 4,
  textBox = 5,
  panel = 6,
}

// The faces the board was designed in, and the metric-compatible ones the page carries.
function fontFamily(name: string): string {
  return name === "Times New Roman" ? '"Zenquo Serif", serif' : '"Zenquo Sans", sans-serif';
}

// The keys of the desktop's board, as the characters the rules take.
function boardKey(event: KeyboardEvent): number | null {
  if (event.key === "Enter") return 13;
  if (event.key === " ") return 32;
  if (event.key.length === 1 && !event.ctrlKey && !event.altKey && !event.metaKey) return event.key.codePointAt(0) ?? null;
  return null;
}

const firstAnswerSquare = 24;

function isAnswerSquare(role: string): boolean {
  return role.startsWith("square ") && Number(role.slice(7)) >= firstAnswerSquare;
}

// The start button is its picture; its caption and panel ("start part") take its clicks too.
function isStartButton(control: BoardControl): boolean {
  return control.role === "start";
}

// The caption of a control, in a part of its own: a control may hold others (the chalk board
// holds the solution and the game-over lines), which a caption must not replace. Where it is read
// by another name ("-8" is heard "x equals minus 8"), the caption is shown and the name is heard.
function showCaption(made: HTMLElement, caption: string, name: string): void {
  let part = made.querySelector<HTMLElement>(":scope > .caption");
  if (part === null) {
    part = document.createElement("span");
    part.className = "caption";
    made.prepend(part);
  }
  if (name === caption || name === "") {
    part.textContent = caption;
    return;
  }
  const shown = document.createElement("span");
  shown.setAttribute("aria-hidden", "true");
  shown.textContent = caption;
  const heard = document.createElement("span");
  heard.className = "spoken-only";
  heard.textContent = name;
  part.replaceChildren(shown, heard);
}

export interface BoardEnd {
  // The game-over panel has shown: its history line, if any, is written.
  gameOver: () => void;
}

export function runBoard(game: Game, end: BoardEnd): void {
  const screen = element("board");
  const area = element("board-area");
  const live = element("board-news");
  area.replaceChildren();
  const today = pageClock.today();
  game.openBoard(pageClock.seconds(), today.year, today.month, today.day, pageClock.timeOfDay());
  const shown: HTMLElement[] = [];
  let over = false;

  const forward = (role: string): void => {
    const [what, number] = role.split(" ");
    const at = pageClock.seconds();
    if (what === "square") game.clickSquare(at, Number(number));
    else if (what === "choice") game.clickFormulaChoice(at, Number(number));
    else if (what === "start") game.clickStart(at);
    else if (what === "skip") game.clickSkip(at);
    else if (what === "player") game.clickPlayer(at);
    else return;
    draw();
  };

  const make = (control: BoardControl): HTMLElement => {
    let made: HTMLElement;
    if (control.kind === Kind.checkBox) {
      const box = document.createElement("input");
      box.type = "checkbox";
      made = box;
    } else if (control.kind === Kind.button || isAnswerSquare(control.role) || isStartButton(control)) {
      // What a player presses is a button, so that a tap, the keyboard and a screen reader reach it.
      made = document.createElement("button");
      made.setAttribute("type", "button");
    } else {
      made = document.createElement("div");
    }
    made.className = `control kind-${control.kind}`;
    if (control.role !== "") {
      made.dataset.role = control.role;
      made.addEventListener("click", (event) => {
        event.preventDefault();
        forward(control.role);
      });
    }
    const holder = control.inside >= 0 ? shown[control.inside] : area;
    holder.append(made);
    return made;
  };

  const paint = (made: HTMLElement, c: BoardControl): void => {
    made.hidden = !c.visible;
    if (!c.visible) return;
    const style = made.style;
    style.left = `${c.left}px`;
    style.top = `${c.top}px`;
    style.width = `${c.width}px`;
    style.height = `${c.height}px`;
    style.color = c.fore;
    // A push button keeps the face and frame of the browser's own buttons, as on the desktop.
    if (c.kind !== Kind.button)
      style.backgroundColor = c.transparent && c.kind !== Kind.shape && c.kind !== Kind.checkBox ? "transparent" : c.back;
    const font = `${c.italic ? "italic " : ""}${c.bold ? "bold " : ""}${(c.size * 96) / 72}px ${fontFamily(c.font)}`;
    style.justifyContent = c.centred ? "center" : "flex-start";
    style.textAlign = c.centred ? "center" : "left";
    style.cursor = c.hand ? "pointer" : "default";
    style.backgroundImage = c.picture !== "" ? `url("art/${c.picture}")` : "";
    made.dataset.takes = String(c.takes);
    if (made instanceof HTMLInputElement) {
      made.checked = c.checked;
      made.disabled = !c.enabled;
      made.setAttribute("aria-label", c.name);
      return;
    }
    if (made instanceof HTMLButtonElement) {
      made.setAttribute("aria-disabled", String(!c.enabled || (!c.takes && c.role !== "skip")));
      if (c.name !== c.caption) made.setAttribute("aria-label", c.name);
      else made.removeAttribute("aria-label");
    } else if (c.role === "" && c.caption === "") {
      made.setAttribute("aria-hidden", "true");
    }
    const named = !(made instanceof HTMLButtonElement) && c.name !== c.caption && c.name !== "";
    const changed = made.dataset.caption !== c.caption || made.dataset.name !== c.name || made.dataset.font !== font;
    // A caption is fitted once it shows, when its control has a size to fit it in.
    if (changed || made.dataset.fitted !== "true") {
      showCaption(made, c.caption, named ? c.name : c.caption);
      made.dataset.caption = c.caption;
      made.dataset.name = c.name;
      made.dataset.font = font;
      fitText(made, font, c.size);
      made.dataset.fitted = String(made.clientWidth > 0);
    }
  };

  const draw = (): void => {
    const view = JSON.parse(game.boardView()) as BoardViewState;
    view.controls.forEach((control, k) => {
      if (shown[k] === undefined) shown[k] = make(control);
      paint(shown[k], control);
    });
    for (const line of view.announcements) {
      const said = document.createElement("p");
      said.textContent = line;
      live.append(said);
    }
    const cues = game.takeCues();
    for (let k = 0; k < cues.size(); ++k) void new Audio(`sounds/${cues.get(k)}`).play().catch(() => undefined);
    cues.delete();
    document.body.dataset.boardDrawn = String(Number(document.body.dataset.boardDrawn ?? 0) + 1);
    document.body.dataset.gameOver = String(view.gameOver);
    if (view.gameOver && !over) {
      over = true;
      end.gameOver();
    } else if (!view.gameOver) {
      over = false;
    }
  };

  screen.hidden = false;
  document.body.dataset.screen = "board";
  draw();
  pageClock.every(0.1, () => {
    game.tick(pageClock.seconds());
    draw();
  });
  window.addEventListener("keydown", (event) => {
    if (document.body.dataset.screen !== "board") return;
    const key = boardKey(event);
    if (key === null) return;
    // The board's keys are the board's: Space and Enter press no focused button twice.
    event.preventDefault();
    game.pressKey(pageClock.seconds(), key);
    draw();
  });
}
