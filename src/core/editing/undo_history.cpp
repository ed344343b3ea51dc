#include "editing/undo_history.h"
