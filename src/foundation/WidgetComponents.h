#pragma once
// Registers the reusable widgets under the names their templates use.

void RegisterWidgetComponents();
