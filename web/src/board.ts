// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board: every control the rules describe, drawn where and as they say, and every click, key
// and tick of the page's clock forwarded to them. The page decides nothing itself.
import type { BoardControl, BoardViewState, Game } from "./rules";
import { element } from "./page";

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

function seconds(): number {
  return performance.now() / 1000;
}

export function runBoard(game: Game): void {
  const screen = element("board");
  const area = element("board-area");
  const now = new Date();
  game.openBoard(seconds(), now.getFullYear(), now.getMonth() + 1, now.getDate());
  const shown: HTMLElement[] = [];

  const forward = (role: string): void => {
    const [what, number] = role.split(" ");
    const at = seconds();
    if (what === "square") game.clickSquare(at, Number(number));
    else if (what === "choice") game.clickFormulaChoice(at, Number(number));
    else if (what === "start") game.clickStart(at);
    else if (what === "skip") game.clickSkip(at);
    else return;
    draw();
  };

  const make = (control: BoardControl): HTMLElement => {
    const made =
      control.kind === Kind.button
        ? document.createElement("button")
        : control.kind === Kind.checkBox
          ? document.createElement("label")
          : document.createElement("div");
    made.className = "control";
    if (control.role !== "") {
      made.dataset.role = control.role;
      made.addEventListener("click", () => forward(control.role));
    }
    area.append(made);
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
    style.background = c.transparent && c.kind !== Kind.shape ? "transparent" : c.back;
    style.font = `${c.italic ? "italic " : ""}${c.bold ? "bold " : ""}${(c.size * 96) / 72}px ${fontFamily(c.font)}`;
    style.justifyContent = c.centred ? "center" : "flex-start";
    style.textAlign = c.centred ? "center" : "left";
    style.cursor = c.hand ? "pointer" : "default";
    style.backgroundImage = c.picture !== "" ? `url("art/${c.picture}")` : "";
    if (made instanceof HTMLButtonElement) made.disabled = !c.enabled;
    if (made.textContent !== c.caption) made.textContent = c.caption;
  };

  const draw = (): void => {
    const view = JSON.parse(game.boardView()) as BoardViewState;
    view.controls.forEach((control, k) => {
      if (shown[k] === undefined) shown[k] = make(control);
      paint(shown[k], control);
    });
    area.classList.toggle("chalk-in-front", view.chalkInFront);
    const cues = game.takeCues();
    for (let k = 0; k < cues.size(); ++k) void new Audio(`sounds/${cues.get(k)}`).play().catch(() => undefined);
    cues.delete();
    document.body.dataset.boardDrawn = String(Number(document.body.dataset.boardDrawn ?? 0) + 1);
  };

  screen.hidden = false;
  document.body.dataset.screen = "board";
  draw();
  window.setInterval(() => {
    game.tick(seconds());
    draw();
  }, 100);
  window.addEventListener("keydown", (event) => {
    if (document.body.dataset.screen !== "board" || event.key.length !== 1) return;
    game.pressKey(seconds(), event.key.codePointAt(0) ?? 0);
    draw();
  });
}
