#pragma once
// A layer fixture: clt/ may not include from app/.
#include "app/session.h"
