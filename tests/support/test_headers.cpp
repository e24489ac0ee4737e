// Nothing of its own: the target it belongs to compiles GoogleTest's and
// GoogleMock's headers once for every test program (tests/CMakeLists.txt).
