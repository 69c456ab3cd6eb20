# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --graphviz=zenquo.dot` draws: the game's own libraries and programs and which uses
# which, with the Qt libraries each uses (the rules use none), without the shared compiler flags
# and the generated resource objects.
set(GRAPHVIZ_GRAPH_NAME "zenquo")
set(GRAPHVIZ_EXTERNAL_LIBS TRUE)
set(GRAPHVIZ_IGNORE_TARGETS "^zenquo_build_flags$" "_resources_[0-9]+$")
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
