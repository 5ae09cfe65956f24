// Linked under the sanitizers only. Graphics drivers keep memory in their own globals until the process ends, and once
// a driver is unloaded the leak checker would take that memory for a leak.
extern "C" int dlclose(void*)
{
    return 0;
}
