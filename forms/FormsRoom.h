#pragma once

struct Workbench;

// The form toolbar: form tag, command, option and check buttons, selection lists, text fields.
void installFormsRoom(Workbench& wb);
