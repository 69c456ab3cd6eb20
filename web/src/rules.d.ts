// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules' WebAssembly module gives the page (web/binding.cpp).

export interface Splash {
  tick(): boolean;
  key(): boolean;
  handedOver(): boolean;
  ticks(): number;
  bulbsVisible(): boolean;
  titleVisible(): boolean;
  quilloryColour(): string;
  quilloryShadowColour(): string;
  titleColour(): string;
  titleShadowColour(): string;
  background(): string;
  quillory(): string;
  title(): string;
  pressAnyKey(): string;
  delete(): void;
}

export interface StringList {
  push_back(value: string): void;
  delete(): void;
}

export interface Game {
  startUp(): boolean;
  signInText(which: string): string;
  playerRows(): number;
  playerRow(row: number): string;
  firstRowStartingWith(typed: string): number;
  refusal(typed: string): StringVector;
  signInTyped(typed: string): void;
  signInListed(row: number): void;
  playerName(): string;
  goodbyeText(which: "goodbye" | "enjoy" | "exit"): string;
  useSeed(seed: number): void;
  chooseGame(code: number, way: number, type: number): void;
  openBoard(seconds: number, year: number, month: number, day: number, timeOfDay: number): void;
  clickPlayer(seconds: number): void;
  boardView(): string;
  clickStart(seconds: number): void;
  clickSquare(seconds: number, square: number): void;
  clickFormulaChoice(seconds: number, choice: number): void;
  clickSkip(seconds: number): void;
  pressKey(seconds: number, key: number): void;
  tick(seconds: number): void;
  takeCues(): StringVector;
  newPlayer(): boolean;
  delete(): void;
}

export interface StringVector {
  size(): number;
  get(index: number): string;
  delete(): void;
}

// The part of Emscripten's file system the page uses: the history file lives in it.
export interface FileSystem {
  writeFile(path: string, data: Uint8Array): void;
  readFile(path: string): Uint8Array;
  analyzePath(path: string): { exists: boolean };
  readFile(path: string): Uint8Array;
  analyzePath(path: string): { exists: boolean };
}

export interface Rules {
  Game: new () => Game;
  FS: FileSystem;
  Splash: new () => Splash;
  StringList: new () => StringList;
  // Words every text of the rules in `language` from [context, source, translation] triples.
  useLanguage(language: string, triples: StringList): void;
  language(): string;
}

export type CreateRules = () => Promise<Rules>;

// One control of the board as the rules describe it (web/binding.cpp), in the board's stacking
// order; `inside` is the place in that order of the control it lies in, or -1.
export interface BoardControl {
  role: string;
  inside: number;
  kind: number;
  visible: boolean;
  caption: string;
  name: string;
  left: number;
  top: number;
  width: number;
  height: number;
  fore: string;
  back: string;
  transparent: boolean;
  enabled: boolean;
  checked: boolean;
  hand: boolean;
  takes: boolean;
  font: string;
  size: number;
  bold: boolean;
  italic: boolean;
  centred: boolean;
  picture: string;
}

export interface BoardViewState {
  controls: BoardControl[];
  // What a screen reader must hear since the last look, in order.
  announcements: string[];
  gameOver: boolean;
}
