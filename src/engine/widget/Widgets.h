#pragma once

// Every widget, for the source files of screens. Headers should declare the few that they name.
#include "engine/layout/Layout.h"
#include "engine/widget/AtlasText.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/RichText.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"
