// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's Unicode tables, from its JavaScript engine (the same under Node).
#include "app/unicode_tables.h"

namespace zenquo {

const UnicodeTables& browser_unicode();

}  // namespace zenquo
