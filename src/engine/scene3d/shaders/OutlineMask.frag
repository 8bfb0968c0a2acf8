void MAIN()
{
    FRAGCOLOR = code;
}
