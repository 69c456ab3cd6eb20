// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's Unicode tables: Qt Core's.
#include "app/unicode_tables.h"

namespace zenquo {

const UnicodeTables& qt_unicode();

}  // namespace zenquo
