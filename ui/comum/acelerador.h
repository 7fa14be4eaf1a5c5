#pragma once
// A button's accelerator (Alt and its underlined letter) clicks it at once. Qt's own
// accelerator shows the button pressed for a tenth of a second and clicks it only then, so
// that a key typed in that tenth (a fast typist's, or any key on a loaded machine) lands in
// the field that had the focus before the click: "Alt+A, 3" put the 3 in the old row instead
// of the new one. Clicking at once keeps the keys in the order they were typed.

// Installs the rule on the application, once; the program and every test harness that drives
// its windows call it right after making the application object.
void InstalaAceleradoresImediatos();
