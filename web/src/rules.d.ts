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

export interface Rules {
  Splash: new () => Splash;
  StringList: new () => StringList;
  // Words every text of the rules in `language` from [context, source, translation] triples.
  useLanguage(language: string, triples: StringList): void;
  language(): string;
}

export type CreateRules = () => Promise<Rules>;
