#pragma once

// System metrics: SM_CXFRAME = SM_CYFRAME = 4, SM_CXFIXEDFRAME =
// SM_CYFIXEDFRAME = 3 (the border of a frame that cannot be resized),
// SM_CYCAPTION and SM_CYMENU as the frame uses them to turn its outer size
// into its client size, SM_CXSCREEN and SM_CYSCREEN from the primary screen.
int GetSystemMetrics(int index);

// Tests: GetSystemMetrics(index) answers value until cleared.
void OverrideSystemMetric(int index, int value);
void ClearSystemMetricOverrides();
